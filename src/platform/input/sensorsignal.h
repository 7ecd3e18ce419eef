// A sensor's signal, whose new listeners a developer tool can divert to a signal of its own.
#pragma once

#include "platform/base/signal.h"

namespace engine {

template <class Reading>
class SensorSignal {
public:
    using Plain = Signal<void(const Reading&)>;

    Handle connect(const Owner& owner, typename Plain::Listener listener) {
        return (diversion_ ? *diversion_ : own_).connect(owner, std::move(listener));
    }
    /// Tells those that were not diverted.
    void emit(const Reading& reading) { own_.emit(reading); }
    /// Null ends the diversion. Listeners stay where they were put.
    void divertTo(Plain* diversion) { diversion_ = diversion; }

private:
    Plain own_;
    Plain* diversion_ = nullptr;
};

}  // namespace engine
