// Moves numbers to their targets over time. Start one through `Node::to` or `Owner::tween`.
#pragma once

#include "platform/base/owner.h"

namespace engine {

class Tweens : public Service<Tweens> {
public:
    struct Track {
        float* value;
        float target;
        float start = 0;
    };

    Handle start(const Owner& owner, std::vector<Track> tracks, Timing timing);

    void cancel(const Owner& owner);
    void cancelTagged(std::string_view tag);
    /// Cancels every tween but those that carry `sparedTag`.
    void cancelAllExcept(std::string_view sparedTag);

    void step();

private:
    struct Tween : Registration {
        std::vector<Track> tracks;
        Timing timing;
        Millis begins;
        bool started = false;
        int iterationsDone = 0;
    };

    static void advance(Tween& tween, Millis now);
    void cancelIf(const std::function<bool(const Tween&)>& matches);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

inline Tweens& tweens() { return Tweens::instance(); }

}  // namespace engine
