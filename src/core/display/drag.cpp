/*
 * Moves a node with the touch that holds its focus. Each touch passes through carry, which may
 * refuse the grab, to follow, which tells the phases apart and returns the step taken. The offset
 * measured at the grab is used by every later move.
 */
#include "core/display/drag.h"

#include "platform/display/group.h"

namespace lumka {

void Drag::grab(Node& node, const Touch& touch) {
    node.takeFocus(touch);
    // In the parent's coordinates: a node at (100, 50) touched at (110, 55) gives (-10, -5), so a
    // move to (210, 155) puts it at (200, 150).
    pOffset = node.position() - node.parent()->contentToLocal(touch.position);
}

DragStep Drag::follow(Node& node, const Touch& touch) {
    if (touch.began()) {
        grab(node, touch);
        return DragStep::Grabbed;
    }
    // After a refused grab the node has no focus, so the rest of that touch does nothing.
    if (!node.hasFocus()) return DragStep::None;
    if (touch.moved()) {
        node.setPosition(node.parent()->contentToLocal(touch.position) + pOffset);
        return DragStep::Moved;
    }
    node.releaseFocus();
    return DragStep::Dropped;
}

DragStep Drag::carry(Node& node, const Touch& touch, bool canGrab) {
    if (touch.began() && !canGrab) return DragStep::None;
    const DragStep step = follow(node, touch);
    if (step == DragStep::Grabbed) {
        node.cancelTweens();
        node.toFront();
    }
    return step;
}

Handle onDragTouch(Node& node, std::function<bool(Drag&, const Touch&)> handler,
                   const std::optional<Touch>& grabbedBy) {
    Drag drag;
    // The listener below takes a copy of drag, so the grab must come first or its offset would be
    // lost.
    if (grabbedBy) drag.grab(node, *grabbedBy);
    return node.onTouch(
        [drag, handler = std::move(handler)](const Touch& touch) mutable { return handler(drag, touch); });
}

Handle makeDraggable(Node& node, DragHandlers handlers, const std::optional<Touch>& grabbedBy) {
    const auto handler = [&node, handlers = std::move(handlers)](Drag& drag, const Touch& touch) {
        const DragStep step = drag.carry(node, touch, !handlers.isAllowed || handlers.isAllowed());
        if (step == DragStep::Grabbed && handlers.onGrab) handlers.onGrab();
        if (step == DragStep::Moved && handlers.onMove) handlers.onMove();
        if (step == DragStep::Dropped && handlers.onDrop) handlers.onDrop();
        return true;
    };
    return onDragTouch(node, handler, grabbedBy);
}

}  // namespace lumka
