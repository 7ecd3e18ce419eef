/*
 * Turns a touch on the bowl of eggs into an egg of its own, which the same touch drags until it is
 * dropped. A miss sends the egg home to vanish; a drop near the mixing bowl breaks it. From then
 * on pBusy holds off the next egg until checkEnd has counted this one. Sounds and yolks follow the
 * events of the egg's animation, while the count follows its last tween.
 */
#include "specialgames/makecake/eggstep.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/instructions/drag.h"

namespace lumka {
namespace {

constexpr int kEggCount = 3;
constexpr float kEggsX = 300;
constexpr float kBowlReach = 200;
constexpr Millis kBreakingTime = 2600ms;

}  // namespace

void EggStep::create() {
    // These choices are globals that outlive the screens, so a new cake must clear those of the
    // last one.
    gSelectedCream = gSelectedTopping = gSelectedDecoration = std::nullopt;
    gFinalInstructions = false;
    loadSounds({"crashegg", "splashegg"});
    buildKitchen("eggsandsugar.xml");
    addSpeechButton({"baking_cake.mp3", "baking_cake_1.mp3"});
    // The eggs have not slid in yet, so the hint starts from kEggsX, where they will come to rest.
    pHint = layout().add<DragHint>(DragHintOptions{{kEggsX, item("eggs").y - 40}, item("bowl_back").position()});
}

void EggStep::didShow() {
    pSpeechButton->playSpeech();
    playMainMusic("activitymusic");
    showEggsBowl();
}

void EggStep::showEggsBowl() {
    slideIn(item("eggs"), {.x = kEggsX}, [this] { startHint(); });
    item("eggs").onTouch([this](const Touch& touch) {
        if (touch.began() && !pBusy) onTouchEggsBowl(touch);
        return true;
    });
}

void EggStep::onTouchEggsBowl(const Touch& touch) {
    const auto egg = newSpineObject(
        layout(), {.skeletonFile = imagePath("animatedegg.json"), .position = layout().contentToLocal(touch.position)});
    if (!egg) return;
    egg->setAnimation(0, "idle", false);
    egg->spine.connect(*this, [this](const AnimationNotice& notice) { eggAnimationEvents(notice); });
    // Passing on the touch that began on the bowl lets the same finger carry the new egg without
    // lifting first.
    onDragTouch(
        *egg,
        [this, &egg = *egg, home = item("eggs").position()](Drag& drag, const Touch& next) {
            return onEggTouch(egg, drag, home, next);
        },
        touch);
    if (pHint) pHint->hide();
}

bool EggStep::onEggTouch(SpineObject& egg, Drag& drag, Vec2 home, const Touch& touch) {
    if (drag.carry(egg, touch, !pBusy) == DragStep::Dropped) dropEgg(egg, home);
    return true;
}

void EggStep::dropEgg(SpineObject& egg, Vec2 home) {
    if (distance(egg.position(), item("bowl_back").position()) < kBowlReach) {
        pBusy = true;
        pHint.destroy();
        startEggAnimation(egg);
        return;
    }
    startHint();
    egg.to({.position = home, .alpha = 0},
           {.time = 300ms, .ease = easing::outQuad, .onComplete = [&egg] { removeTrashItem(egg); }});
}

void EggStep::startEggAnimation(SpineObject& egg) {
    const Group& bowl = item("bowl_back");
    const auto crack = [this, &egg] {
        item("bowl_front").toFront();
        egg.setAnimation(0, "crash", false);
    };
    egg.removeAllListeners();
    egg.to({.position = bowl.position() + Vec2{bowl.size().width / 2 + 20, -70}},
           {.time = 200ms, .ease = easing::outQuad, .onComplete = crack});
    // The delay runs from the drop, not from the crack: the egg leaves after 2600 ms and is
    // counted after 3000 ms.
    egg.to({.x = 1600},
           {.time = 400ms, .delay = kBreakingTime, .ease = easing::inQuad, .onComplete = [this] { checkEnd(); }});
}

void EggStep::eggAnimationEvents(const AnimationNotice& notice) {
    if (notice.phase != AnimationPhase::AnimationEvent) return;
    playSound("crashegg");
    if (notice.data.name != "eggsplash") return;
    playSound("splashegg");
    // The count rises only in checkEnd, so the first egg shows yolk1 while pEggsBroken is still 0.
    item("yolk" + std::to_string(pEggsBroken + 1)).to({.alpha = 1}, {.time = 200ms, .delay = 300ms});
}

void EggStep::checkEnd() {
    // After the third egg pBusy stays true, so no fourth can be taken while the scene changes.
    if (++pEggsBroken < kEggCount) {
        pBusy = false;
        return;
    }
    item("eggs").to({.x = -300}, {.ease = easing::inQuad});
    rewardStep();
    changeAfter(kStepPause, cakescene::kIngredients);
}

}  // namespace lumka
