/*
 * Measures the mixing by the number of moves, not by their length: each move of the mixer calls
 * mix, which adds a fixed step to pProgress and fades the unmixed layer a little. At 100 the
 * reward is given and the mould screen follows. The touch listener ignores the mixer from then on,
 * so this happens once.
 */
#include "specialgames/makecake/mixerstep.h"

#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/drag.h"

namespace lumka {
namespace {

/// As the butter left it.
constexpr Color kUnmixedColor{0.9697f, 0.899f, 0.596f};

constexpr float kBowlX = 695;
constexpr float kReach = 125;
constexpr float kLeanAtRim = 25;

constexpr double kProgressPerMove = 0.15;
constexpr double kProgressWithHint = 10;
constexpr double kMixed = 100;

}  // namespace

void MixerStep::create() {
    preloadEffect("mixdough");
    buildKitchen("creamdough.xml");
    pLayer->getItemById<ImageItem>("harinafill")->pMainImage->tint = kUnmixedColor;
    addSpeechButton({"baking_cake_6.mp3"});
    const Vec2 from{item("batidora").x, 600};
    pHint =
        layout().add<DragHint>(DragHintOptions{.from = from, .to = from - Vec2{2 * kReach, 0}, .backvisible = true});
}

void MixerStep::didShow() {
    pSpeechButton->playSpeech();
    showBatidora();
}

void MixerStep::showBatidora() {
    slideIn(item("batidora"), {.y = 650}, [this] { startHint(); });
    item("batidora").onTouch([this](const Touch& touch) {
        if (pProgress < kMixed) onTouchBatidora(touch);
        return true;
    });
}

void MixerStep::onTouchBatidora(const Touch& touch) {
    Group& mixer = item("batidora");
    // follow also changes the height, so it is noted first and put back. Dragged to x 900, the
    // mixer is held at 820 and leans 25 degrees.
    const float height = mixer.y;
    if (pDrag.follow(mixer, touch) != DragStep::Moved) return;
    const float offset = std::clamp(mixer.x - kBowlX, -kReach, kReach);
    mixer.setPosition({kBowlX + offset, height});
    mixer.rotation = kLeanAtRim * offset / kReach;
    mix();
}

void MixerStep::mix() {
    // At 0.15 a move, the hint goes at the 67th move and the dough is done at the 667th.
    pProgress += kProgressPerMove;
    item("harinafill").alpha = static_cast<float>(std::max(0.0, 1 - pProgress / kMixed));
    gSoundManager->playFX("mixdough", 0, true);
    pSoundTimer.cancel();
    // Each move restarts this timer, so the sound stops 300 ms after the last one.
    pSoundTimer = after(300ms, [] { gSoundManager->stopFX(); });
    if (pProgress > kProgressWithHint) pHint.destroy();
    if (pProgress < kMixed) return;
    item("batidora").releaseFocus();
    rewardStep();
    gSoundManager->stopFX();
    changeAfter(kStepPause, cakescene::kMould);
}

}  // namespace lumka
