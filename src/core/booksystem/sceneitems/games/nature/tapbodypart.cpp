/*
 * Each round lays a full-size picture at the back, an invisible masked touch area above it, and
 * the word on top. A tap on the area wins the round, and one that reaches the picture counts as
 * wrong. pGameFinished guards both handlers and the voice.
 */
#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "platform/base/random.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 15;
constexpr int kComments = 5;
constexpr Size kTouchAreaSize{960, 960};

}  // namespace

Ref<Group> TapBodyPartGame::build(const ItemSource& source) {
    beforeBuild(source);
    const Xml style = pItemXML.child("textstyle");
    pText = buildItem<SimpleText>(*pGameGroup, {"text", style, pResourcePath, pBasePath});
    pText->pDisplayGroup->setPosition(style.position());
    pText->pDisplayGroup->onTap([this] { playAudio(); });
    // The word stays empty until the first round sets it.
    pText->changeText("");
    // The configured language serves when the item names no primary one.
    pLanguage = pItemXML.child("languages").text("primary", gConfig->getLanguage());
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    return pDisplayGroup;
}

void TapBodyPartGame::nextIteration() {
    beforeNextIteration();
    showPicture();
    layTouchArea();
    pText->changeText(toUpperCase(_->getTranslationFromXML(pCurrentPuzzle.child("text"), pLanguage).value_or("")));
    // The picture and touch area of this round were added later than the word and would lie over
    // it.
    pText->pDisplayGroup->toFront();
    showWordPicture();
    // Must come before playAudio, which stays silent while the game is finished.
    pGameFinished = false;
    playAudio();
    if (pInstructions) {
        pInstructions->setPosition(hintPosition());
        pInstructions->startAnimation();
        pInstructions->toFront();
    }
}

void TapBodyPartGame::showPicture() {
    pBackground.destroy();
    pBackground = pGameGroup->addAt<Image>(kDesignCentre, resource(pCurrentPuzzle.text("background")), kDesignSize);
    // It fills the box, and would hide the character.
    pBackground->toBack();
    pBackground->tapped.connect(*this, [this](const Tap&) {
        if (pGameFinished) return false;
        // The callback clears pGameFinished, so taps count again, and plays one of farmer1 to
        // farmer5.
        badAnswer([this] {
            pGameFinished = false;
            playSound("farmer" + std::to_string(rng().between(1, kComments)));
        });
        return true;
    });
}

void TapBodyPartGame::layTouchArea() {
    pTouchArea.destroy();
    pTouchArea =
        pGameGroup->addAt<Image>(kTouchAreaSize.centre(), resource("tapbodyparts/toucharea.png"), kTouchAreaSize);
    pTouchArea->setMask(resource(pCurrentPuzzle.text("mask")));
    // The area must take taps without being seen, so it is hidden and made hit-testable
    // explicitly.
    pTouchArea->isVisible = false;
    pTouchArea->isHitTestable = true;
    pTouchArea->tapped.connect(*this, [this](const Tap& tap) {
        // Consumes a late tap, so that it does not reach the picture behind.
        if (pGameFinished) return true;
        reward(kCoinsPerRound, tap.position);
        goodAnswer();
        destroyInstructions();
        return true;
    });
}

void TapBodyPartGame::showWordPicture() {
    // Removed before the check below, so a round without a word picture does not keep the previous
    // one.
    pWordPicture.destroy();
    const auto file = pCurrentPuzzle.attribute("wordpicture");
    if (!file) return;
    const Xml place = pItemXML.child("wordpicture");
    pWordPicture = pGameGroup->addAt<Image>(place.position(), resource(*file), place.size());
    pWordPicture->tapped.connect(*this, [this](const Tap&) {
        playAudio();
        return true;
    });
}

void TapBodyPartGame::playAudio() const {
    const auto file = pCurrentPuzzle.attribute("audiofile");
    if (pGameFinished || !file) return;
    // Repeated taps restart the word instead of speaking over it.
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(*file, pResourcePath + "speech/", true, pLanguage);
}

}  // namespace lumka
