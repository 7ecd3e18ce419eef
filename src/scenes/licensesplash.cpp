/*
 * Builds the title from its layout and brings the play button in late: it starts hidden and tiny,
 * grows shortly after the screen has appeared, and then pulses through callbacks that start one
 * another. The privacy policy opens only from the callback given to the parental gate.
 */
#include "scenes/licensesplash.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "platform/device/device.h"
#include "scenes/logo.h"

namespace lumka {

void Title::create() {
    // A failed layout leaves pPlayButton and pGate empty, which is why activatePlayButton() tests
    // the button.
    if (!buildLayout("resource/splash/licensesplash/licensesplash.xml", "resource/splash/")) return;
    addLogo(layout(), kDesignCentre.x);
    pPlayButton = bindButton(
        "playbutton", [] { fadeToScreen(scenename::kMainMenu); }, false);
    if (pPlayButton) pPlayButton->setScale(0.001f);
    bindButton(
        "languagebutton", [] { showLanguageChooser(scenename::kTitle); }, gConfig->offersLanguageChoice());

    pGate = ParentalGate::create(layout());
    const auto askAnAdult = [this] {
        if (pGate) pGate->show([] { device().openUrl(gConfig->pSettings.privacyPolicyUrl); });
    };
    bindButton("privacypolicy", askAnAdult, !gConfig->isOem());

    playMainMusic("endgame");
    gWallet->hide();
    showBackButton(false);
}

void Title::didShow() {
    after(200ms, [this] { activatePlayButton(); });
}

void Title::activatePlayButton() {
    gSoundManager->directPlayVoiceOff("name_2.mp3");
    if (!pPlayButton) return;
    pPlayButton->isVisible = true;
    pPlayButton->to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic, .onComplete = [this] { pulse(); }});
}

void Title::pulse() {
    constexpr Millis kBeat = 1000ms;
    // Both tweens are queued at once, and the delay of the second equals the length of the first,
    // so they run in turn. A full beat takes two seconds, and its end calls pulse() again.
    pPlayButton->to({.scale = 0.9f}, {.time = kBeat, .ease = easing::inOutQuad});
    pPlayButton->to({.scale = 1},
                    {.time = kBeat, .delay = kBeat, .ease = easing::inOutQuad, .onComplete = [this] { pulse(); }});
}

}  // namespace lumka
