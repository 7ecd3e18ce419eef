// Brings touches and taps to the nodes that they are meant for.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/signal.h"
#include "platform/input/events.h"

namespace engine {

class Node;

/// Who holds which touch. A developer tool can put its own in the router's place.
class FocusKeeper {
public:
    /// The rest of that touch, or without an id every touch, goes to `node` alone. False when it is refused.
    virtual bool setFocus(Node& node, std::optional<int> touchId) = 0;
    virtual void releaseFocus(const Node& node) = 0;
    virtual bool hasFocus(const Node& node) const = 0;

protected:
    ~FocusKeeper() = default;
};

/// For a node that answers touches itself, so that they can be handed to it without a listener.
class TouchMethod {
public:
    virtual bool touch(const Touch& event) = 0;

protected:
    ~TouchMethod() = default;
};

class TouchRouter final : public FocusKeeper {
public:
    void dispatch(Touch touch);
    /// Cancels the touch of every finger that is down.
    void cancelAll();

    /// While it is off, a second finger is ignored.
    void setMultitouch(bool on) { multitouch_ = on; }

    bool setFocus(Node& node, std::optional<int> touchId) override;
    void releaseFocus(const Node& node) override;
    bool hasFocus(const Node& node) const override;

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
    Ref<Node> focusOfAll_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
