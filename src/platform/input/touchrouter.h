// Brings touches and taps to the nodes that they are meant for.
#pragma once

#include <map>
#include <vector>

#include "platform/base/signal.h"
#include "platform/input/events.h"

namespace engine {

class Node;

class TouchRouter {
public:
    void dispatch(Touch touch);
    /// Cancels the touch of every finger that is down.
    void cancelAll();

    /// While it is off, a second finger is ignored.
    void setMultitouch(bool on) { multitouch_ = on; }

    /// The rest of that touch goes to `node` alone.
    void setFocus(Node& node, int touchId);
    void releaseFocus(const Node& node);
    bool hasFocus(const Node& node) const;

    /// Hears every touch before the nodes do, wherever it goes.
    Signal<void(const Touch&)> observed;

private:
    struct Finger {
        Vec2 start;
        Vec2 position;
        Millis downAt;
        bool strayed = false;
        Ref<Node> focus;
    };

    bool multitouch_ = false;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
