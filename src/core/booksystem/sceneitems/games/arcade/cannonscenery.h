// The cannon shooter's layers of scenery and the camera that travels along them.
#pragma once

#include "core/display/designspace.h"
#include "platform/display/group.h"

namespace lumka {

class CannonScenery : public Owner {
public:
    /// From now on the node scrolls, `deep` times as fast as the world.
    void add(Node& node, float deep) { pScenarioItems.push_back({&node, node.x, deep}); }
    /// Jumps to a construction, and never goes beyond it.
    void showTarget(float position);
    void moveScenario(float x);
    /// One frame between shots: the glide after a drag, or else the way back to the cannon.
    void drift();
    /// Follows a finger that drags `surface`.
    void onDragScenario(Node& surface, const Touch& touch);
    /// From a finger's touch until the camera pans on its own again.
    bool isDragged() const { return pDragging != Dragging::No; }

    /// The world x that is shown at the design centre.
    float pScenarioOffset = kDesignCentre.x;

private:
    enum class Dragging { No, Held, Gliding, Lingering };

    struct Item {
        Ref<Node> node;
        float pOriginalX = 0;
        float pDeep = 1;
    };

    void glide();

    std::vector<Item> pScenarioItems;
    float pFurthest = 0;
    Dragging pDragging = Dragging::No;
    float pTouchX = 0;
    float pSpeed = 0;
    Handle pDragTimer;
};

}  // namespace lumka
