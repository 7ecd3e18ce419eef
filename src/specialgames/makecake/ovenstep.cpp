/*
 * Lets the button work only once it has sprung up to full size, and starts the baking with that
 * tap. The countdown, the rising sponge and the step timer all run for kBakingTime, so they end
 * together; then come the reward and the cream screen.
 */
#include "specialgames/makecake/ovenstep.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/libs/instructions/tap.h"
#include "core/style.h"

namespace lumka {
namespace {

constexpr Millis kBakingTime = 3000ms;

}  // namespace

void OvenStep::create() {
    buildKitchen("oven.xml");
    Group& button = item("ovenbutton");
    button.setScale(kVanished);
    pLayer->getItemById<ElasticButtonItem>("ovenbutton")->pActive = false;
    pCountdown = layout().addAt<Countdown>(button.position());
    pCountdown->isVisible = false;
    addSpeechButton({"baking_cake_8.mp3"});
    pHint = layout().addAt<TapHint>(button.position());
}

void OvenStep::didShow() {
    pSpeechButton->playSpeech();
    // Runs when the button has finished growing. Until then it is inactive, as create left it, and
    // has no tap handler.
    const auto activate = [this] {
        startHint();
        bindButton("ovenbutton", [this] { onTapOvenButton(); });
        pLayer->getItemById<ElasticButtonItem>("ovenbutton")->pActive = true;
    };
    item("ovenbutton").to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic, .onComplete = activate});
}

void OvenStep::onTapOvenButton() {
    pHint.destroy();
    item("ovenbutton").isVisible = false;
    pCountdown->isVisible = true;
    pCountdown->start(kBakingTime);
    item("glow").to({.alpha = 1});
    item("sponge").to({.yScale = 1}, {.time = kBakingTime});
    pStepTimer = after(kBakingTime, [this] { timesUp(); });
}

void OvenStep::timesUp() {
    rewardStep();
    changeAfter(500ms, cakescene::kCream);
}

}  // namespace lumka
