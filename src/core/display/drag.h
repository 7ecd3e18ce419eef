// Dragging a node with the finger.
#pragma once

#include "core/namespace.h"
#include "platform/display/node.h"

namespace lumka {

enum class DragStep { None, Grabbed, Moved, Dropped };

/// Keeps the spot at which a node was grabbed under the finger. Give it each of the node's touches.
class Drag {
public:
    DragStep follow(Node& node, const Touch& touch);
    /// As `follow`, and a node that is grabbed comes to the front and loses its tweens: the drag of `makeDraggable`,
    /// for a touch handler of one's own. While `canGrab` is false the node is not picked up.
    DragStep carry(Node& node, const Touch& touch, bool canGrab = true);
    /// Hands a touch that began elsewhere to `node`, as for a copy made under the finger.
    void grab(Node& node, const Touch& touch);

private:
    Vec2 pOffset;
};

struct DragHandlers {
    /// While it gives false the node cannot be picked up, and its touches go no further all the same.
    std::function<bool()> isAllowed;
    Callback onGrab;
    Callback onMove;
    /// The touch ended or was cancelled.
    Callback onDrop;
};

/// Gives `node` a drag of its own, which `handler` gets with each of its touches. `grabbedBy` starts it at once.
Handle onDragTouch(Node& node, std::function<bool(Drag&, const Touch&)> handler,
                   const std::optional<Touch>& grabbedBy = {});

/// A node that is grabbed comes to the front and loses its tweens. `grabbedBy` starts a drag at once.
Handle makeDraggable(Node& node, DragHandlers handlers, const std::optional<Touch>& grabbedBy = {});

}  // namespace lumka
