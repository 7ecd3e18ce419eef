// The queue that the host fills with events, and the signals through which the app hears of them.
#pragma once

#include <variant>
#include <vector>

#include "platform/input/accelerometer.h"
#include "platform/input/touchrouter.h"

namespace engine {

/// A reading of a sensor that a desktop does not have, by the names of its values.
using SensorValues = std::map<std::string, std::string>;

class Input : public Service<Input> {
public:
    using Event = std::variant<Touch, KeyEvent, TypedText, SystemEvent>;

    /// Queues an event for the next step. Of a finger's moves within a frame only the last counts.
    void post(Event event);
    void dispatchQueued();

    FocusKeeper& focus() { return focusReplacement ? *focusReplacement : touches; }

    TouchRouter touches;
    Accelerometer accelerometer;
    SensorSignal<SensorValues> heading;
    SensorSignal<SensorValues> location;
    /// A listener that returns true consumes the key.
    Signal<bool(const KeyEvent&)> key;
    Signal<void(const TypedText&)> typed;
    Signal<void(SystemEvent)> system;

    // For developer tools. The second gives whether it has dealt with the node, which may be null.
    FocusKeeper* focusReplacement = nullptr;
    std::function<bool(Node*)> keyboardFocusReplacement;

private:
    std::vector<Event> queue_;
};

inline Input& input() { return Input::instance(); }

}  // namespace engine
