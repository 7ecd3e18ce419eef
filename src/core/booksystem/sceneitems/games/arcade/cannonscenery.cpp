/*
 * Scrolls a set of nodes sideways to suit one camera position, each by its own depth factor, and
 * moves that position by itself or under a finger. Each change goes through moveScenario(), which
 * keeps the position within limits, while pDragging decides whether drift() pans back, glides or
 * waits.
 */
#include "core/booksystem/sceneitems/games/arcade/cannonscenery.h"

namespace lumka {
namespace {

constexpr float kViewPastTarget = 300;
constexpr float kPanStep = 100;
constexpr Millis kLingerTime = 1000ms;

}  // namespace

void CannonScenery::showTarget(float position) {
    pDragging = Dragging::No;
    pFurthest = position + kViewPastTarget;
    moveScenario(pFurthest);
}

void CannonScenery::moveScenario(float x) {
    // The limit on the right is applied last, so it wins should pFurthest lie left of the design
    // centre.
    pScenarioOffset = std::min(std::max(x, kDesignCentre.x), pFurthest);
    std::erase_if(pScenarioItems, [](const Item& item) { return !item.node; });
    // With the camera 200 past the centre, a node that began at 400 with depth 0.5 stands at 300.
    for (const Item& item : pScenarioItems)
        item.node->x = item.pOriginalX - (pScenarioOffset - kDesignCentre.x) * item.pDeep;
}

void CannonScenery::drift() {
    if (pDragging == Dragging::No) moveScenario(pScenarioOffset - kPanStep);
    if (pDragging == Dragging::Gliding) glide();
}

void CannonScenery::glide() {
    // Takes off at most 1 per frame and lands exactly on 0, as in 2.5, 1.5, 0.5, 0, which the
    // comparison below relies on.
    pSpeed -= std::clamp(pSpeed, -1.f, 1.f);
    moveScenario(pScenarioOffset - pSpeed);
    if (pSpeed != 0) return;
    pDragging = Dragging::Lingering;
    pDragTimer = after(kLingerTime, [this] { pDragging = Dragging::No; });
}

void CannonScenery::onDragScenario(Node& surface, const Touch& touch) {
    if (touch.began()) {
        surface.takeFocus(touch);
        pDragging = Dragging::Held;
        pSpeed = 0;
        // A linger timer left from the last drag would otherwise set the state to No under the
        // finger.
        pDragTimer.cancel();
    } else if (!surface.hasFocus()) {
        return;
    } else if (touch.moved()) {
        pSpeed = touch.position.x - pTouchX;
        moveScenario(pScenarioOffset - pSpeed);
    } else {
        surface.releaseFocus();
        pDragging = Dragging::Gliding;
    }
    pTouchX = touch.position.x;
}

}  // namespace lumka
