/*
 * Both popups silence the current voice and lay a veil over the screen. The question also pauses
 * the main music until it is hidden, and reports the answer before it closes.
 */
#include "scenes/popups.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/veil.h"
#include "core/navigation.h"
#include "platform/text/unicode.h"

namespace lumka {

void CopyrightPopup::create() {
    gSoundManager->stopVoiceOff();
    addVeil(view())->onTap([] { scenes().hideOverlay(kScreenFade); });
    view().addAt<Image>(contentCentre(), "resource/mainmenu/copyright.png", Size{1039, 433});
}

void GenericPopup::create() {
    gSoundManager->stopVoiceOff();
    addVeil(view());
    pQuestion = params<MessageParams>();
    // Without parameters only the veil appears, and willHide() has to cope with an empty
    // pQuestion.
    if (!pQuestion || !buildLayout("resource/popups/genericpopup.xml", "resource/popups/")) return;

    const auto yes = bindButton("yesbutton", [this] { answer(true); });
    const auto no = bindButton(
        "nobutton", [this] { answer(false); }, pQuestion->cancelbuttontext.has_value());
    // With the no button hidden, yes moves to the middle of the pair: 300 and 700 give 500.
    if (yes && no && !no->isVisible) yes->x = (yes->x + no->x) / 2;
    if (const auto message = pLayer->getItemById<SimpleText>("message"))
        message->changeText(toUpperCase(pQuestion->message));
    pChannel = audio().play(pQuestion->audioHandler);
    pauseMainMusic();
}

void GenericPopup::answer(bool yes) {
    if (pQuestion->callback) pQuestion->callback(yes);
    gSoundManager->stopVoiceOff();
    // The callback may have put another overlay in this one's place.
    if (alive()) scenes().hideOverlay();
}

void GenericPopup::willHide() {
    // The channel may have passed to another sound by now, so it is stopped only while it still
    // carries the question's own.
    if (pQuestion && audio().soundOn(pChannel) == pQuestion->audioHandler) audio().stop(pChannel);
    resumeMainMusic();
}

}  // namespace lumka
