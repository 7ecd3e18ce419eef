/*
 * Runs rounds in which a word of the language being learned is shown and spoken while several
 * pictures wait for a tap. Each round clears the old pictures and draws new items from the cycle,
 * one for each place; the first one drawn supplies the word and the rest are distractors. A tap
 * ends in rightAnswer or badAnswer. pGameFinished is the shared lock: while it is set, the
 * pictures, the audio button and playAudio do nothing.
 */
#include "core/booksystem/sceneitems/games/language/chooseimage.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/elasticbutton.h"
#include "platform/base/diagnostics.h"
#include "platform/text/unicode.h"

namespace lumka {

Ref<Group> ChooseImageGame::build(const ItemSource& source) {
    beforeBuild(source);
    chooseLanguage();
    const Xml style = pItemXML.child("textstyle");
    pText = buildItem<SimpleText>(*pGameGroup, {"text", style, pResourcePath, pBasePath});
    pText->changeText("");
    pText->pDisplayGroup->setPosition(style.position());
    pText->pDisplayGroup->onTap([this] { playAudio(); });

    pAudioButton = newImageFromXML(pItemXML.child("audiobutton"), pResourcePath, *pGameGroup);
    pAudioButton->onTouch([this](const Touch& touch) { return onTouchAudioButton(touch); });
    pObjectsXML = {pItemXML.child("objects").children("item"), Shuffle::Once};
    return pDisplayGroup;
}

void ChooseImageGame::chooseLanguage() {
    const Xml languages = pItemXML.child("languages");
    pLanguage = languages.attribute("primary");
    if (pLanguage == _->pCurrentLanguage) pLanguage = languages.attribute("secondary");
}

void ChooseImageGame::nextIteration() {
    const std::vector<Xml> slots = pItemXML.child("itempositions").children("position");
    if (slots.empty() || pObjectsXML.empty()) return print("The word game needs pictures and places for them");
    beforeNextIteration();
    resetDisplayObjectsTable(pObjects);
    // Draws one item and drops it, so a round with 3 places moves the cycle on by 4 and the groups
    // of pictures shift against each other.
    if (pItemXML.child("objects").flag("random")) pObjectsXML.next();
    // The places are shuffled because addPicture makes the first item the right one; in their
    // listed order the answer would always lie in the same place.
    for (const Xml& slot : unsortTable(slots)) addPicture(pObjectsXML.next(), slot);

    pText->changeText(toUpperCase(_->getTranslationFromXML(pWord.child("text"), pLanguage).value_or("")));
    pText->pDisplayGroup->toFront();
    // The lock must be lifted before playAudio, which stays silent while it is set.
    pGameFinished = false;
    playAudio();
}

void ChooseImageGame::addPicture(const Xml& item, const Xml& slot) {
    // Relies on pObjects having been emptied for this round.
    const bool right = pObjects.empty();
    if (right) pWord = item;
    // A position in the item itself wins over the slot, separately for x and y.
    const Vec2 place{item.number("x", slot.number("x", 0)), item.number("y", slot.number("y", 0))};
    Image& picture = *pObjects.emplace_back(pGameGroup->addAt<Image>(place, resource(item.text("image")), item.size()));
    picture.onTouch([this, &picture, right](const Touch& touch) {
        if (!pGameFinished) onTouchObject(picture, touch, right);
        return false;
    });
}

void ChooseImageGame::onTouchObject(Image& picture, const Touch& touch, bool right) {
    const Press press = pressElastically(picture, touch);
    // With elastic buttons switched off, the full size is put back at once after the press.
    if (press == Press::Down && pItemXML.child("objects").text("elasticbuttons") == "0") picture.setScale(1);
    if (press != Press::Up) return;
    gSoundManager->stopVoiceOff();
    right ? rightAnswer() : badAnswer([this] { pGameFinished = false; }, 500ms);
}

bool ChooseImageGame::onTouchAudioButton(const Touch& touch) {
    if (!pGameFinished && pressElastically(*pAudioButton, touch) == Press::Up) playAudio();
    return true;
}

void ChooseImageGame::rightAnswer() {
    gSoundManager->stopVoiceOff();
    goodAnswer();
}

void ChooseImageGame::playAudio(std::optional<std::string> file) {
    if (pGameFinished) return;
    if (!file) file = pWord.attribute("audiofile");
    // Without a file from the caller or in the word's item, nothing is played.
    if (file) gSoundManager->directPlayVoiceOff(*file, pResourcePath + "speech/", true, pLanguage);
}

}  // namespace lumka
