/*
 * Gives the cake screens their shared moves: sliding things in, starting the hint, paying for a
 * step and going on to another scene, at once or after a pause.
 */
#include "specialgames/makecake/cakestep.h"

#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/spineobject.h"
#include "core/navigation.h"

namespace lumka {

void CakeStep::preloadEffect(const std::string& id) const { gSoundManager->preload(id, soundPath(id + ".mp3")); }

void CakeStep::slideIn(Node& node, const Placement& target, Callback onArrival) {
    // A copy, because kSlideIn is shared and constant.
    Timing timing = kSlideIn;
    timing.onComplete = std::move(onArrival);
    node.to(target, timing);
}

void CakeStep::startHint() {
    if (!pHint) return;
    pHint->startAnimation();
    pHint->toFront();
}

void CakeStep::rewardStep() {
    constexpr int kCoinsPerStep = 15;
    reward(kCoinsPerStep, contentCentre());
    if (const auto cook = pLayer->groupOf("cook").as<SpineObject>()) {
        cook->setAnimation(0, "ok", false);
        cook->addAnimation(0, "idle", true);
    }
}

void CakeStep::changeTo(const char* scene) { gotoScene(scene, {}, History::Skip); }

void CakeStep::changeAfter(Millis delay, const char* scene) {
    // Only the pointer is kept, so the name must outlive the delay, as the constants in cakescene
    // do.
    pStepTimer = after(delay, [scene] { changeTo(scene); });
}

}  // namespace lumka
