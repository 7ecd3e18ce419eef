#include "core/display/drag.h"

#include "platform/display/group.h"

namespace lumka {

void Drag::grab(Node& node, const Touch& touch) {
    node.takeFocus(touch);
    pOffset = node.position() - node.parent()->contentToLocal(touch.position);
}

DragStep Drag::follow(Node& node, const Touch& touch) {
    if (touch.began()) {
        grab(node, touch);
        return DragStep::Grabbed;
    }
    if (!node.hasFocus()) return DragStep::None;
    if (touch.moved()) {
        node.setPosition(node.parent()->contentToLocal(touch.position) + pOffset);
        return DragStep::Moved;
    }
    node.releaseFocus();
    return DragStep::Dropped;
}

Handle makeDraggable(Node& node, DragHandlers handlers, const std::optional<Touch>& grabbedBy) {
    Drag drag;
    if (grabbedBy) drag.grab(node, *grabbedBy);
    return node.onTouch([&node, drag, handlers = std::move(handlers)](const Touch& touch) mutable {
        if (touch.began() && handlers.isAllowed && !handlers.isAllowed()) return true;
        const DragStep step = drag.follow(node, touch);
        if (step == DragStep::Grabbed) {
            node.cancelTweens();
            node.toFront();
            if (handlers.onGrab) handlers.onGrab();
        }
        if (step == DragStep::Moved && handlers.onMove) handlers.onMove();
        if (step == DragStep::Dropped && handlers.onDrop) handlers.onDrop();
        return true;
    });
}

}  // namespace lumka
