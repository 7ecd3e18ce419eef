// The engine's time, with the timers and frame listeners that run on it. Register them through an `Owner`.
#pragma once

#include <cstdint>

#include "platform/base/signal.h"

namespace engine {

class Clock : public Service<Clock> {
public:
    /// The time since the engine started.
    Millis now() const { return kFrameTime * static_cast<double>(frames_); }

    /// A timer fires at most once a frame, and never inside the call that made it.
    Handle schedule(const Owner& owner, Millis period, int times, Callback action);

    void advance() { ++frames_; }
    void fireTimers();

    Signal<void()> frame;

private:
    struct Timer : Registration {
        Millis due;
        Millis period;
        int timesLeft;
        Callback action;
    };

    std::int64_t frames_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
};

inline Clock& gameClock() { return Clock::instance(); }

}  // namespace engine
