/*
 * Shows an icon that opens and closes a caption by scaling it, with an optional speech tied to it.
 * Taps and the end of the speech both lead to show or hide, and pAnimating turns away either call
 * while a transition runs. The content is built apart from the listeners, so that it can be
 * replaced while they stay.
 */
#include "core/booksystem/sceneitems/foldabletext.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/soundmanager.h"
#include "core/style.h"
#include "platform/base/strings.h"
#include "platform/text/text.h"

namespace lumka {
namespace {

constexpr Millis kFoldTime = 300ms;

}  // namespace

Ref<Group> FoldableText::build(const ItemSource& source) {
    baseClassBuild(source);
    // This and the tap listener are connected here and not in buildContent, which rebuild runs
    // again: the display group outlives the content and would collect a second listener.
    gSoundManager->soundEnded.connect(*this, [this](const SoundEnd& end) {
        if (pSoundHandler && end.sound == pSoundHandler) hide();
    });
    pDisplayGroup->onTap([this] { toggleText(); });
    buildContent();
    return pDisplayGroup;
}

void FoldableText::rebuild() {
    pFoldedIcon.destroy();
    pUnfoldedIcon.destroy();
    pFoldableGroup.destroy();
    pText = {};
    pSpeech.reset();
    pSoundHandler.reset();
    // Show and hide return at once while this is set, so a rebuild in the middle of a transition
    // must not carry it over to the new content.
    pAnimating = false;
    buildContent();
}

void FoldableText::buildContent() {
    pFoldableGroup = pDisplayGroup->add<Group>();
    pFoldableGroup->anchorChildren = true;
    // Anchored at its right edge, the caption unfolds towards the left.
    pFoldableGroup->anchor.x = 1;
    const auto addIcon = [this](const Xml& icon) {
        return pDisplayGroup->add<Image>(resource(icon.value()), icon.size());
    };
    pFoldedIcon = addIcon(pItemXML.child("foldedicon"));
    pUnfoldedIcon = addIcon(pItemXML.child("unfoldedicon"));
    if (const Xml paragraph = pItemXML.child("paragraph")) buildCaption(paragraph);
    if (const Xml speech = pItemXML.child("speech")) loadSpeech(speech.value());
    playAudio();
}

void FoldableText::buildCaption(const Xml& paragraph) {
    const float padding = paragraph.number("padding", 20);
    TextStyle style = textStyleOf(
        paragraph, {.font = "Arial", .fontSize = 12, .width = 300, .align = Align::Left, .color = kTransparent});
    // The padding is taken off both sides: a width of 300 with a padding of 20 leaves 260 for the
    // text.
    style.width -= 2 * padding;
    pFoldableGroup->add<Image>(resource("foldabletextbg.png"), Size{961, 195});
    pText = pFoldableGroup->add<Text>(replaceAll(_->getTranslationFromXML(paragraph).value_or(""), "{linebreak}", "\n"),
                                      style);
    pText->anchor = {0, 0};
    centreText();
    pFoldableGroup->setPosition({paragraph.number("textoffsetx", padding), paragraph.number("textoffsety", padding)});
    pFoldableGroup->setScale(kVanished);
}

void FoldableText::loadSpeech(const std::string& file) {
    pSpeech = file;
    // The sound is kept to recognise its own end in soundEnded, while playing goes by the file
    // name.
    pSoundHandler =
        gSoundManager->preload(file, {speechFolderOf(*this).name + gConfig->getLanguage() + "/" + file, pBasePath});
}

// The folded icon's visibility is the record of the state; there is no separate flag for it.
void FoldableText::toggleText() { pFoldedIcon->isVisible ? show() : hide(); }

void FoldableText::show(Millis delay) {
    if (pAnimating) return;
    // Visible before it grows, whereas hide makes it invisible only after it has shrunk.
    pAnimating = pFoldableGroup->isVisible = true;
    showIcon(false);
    const auto opened = [this] {
        playAudio();
        pAnimating = false;
    };
    pFoldableGroup->to({.scale = 1},
                       {.time = kFoldTime, .delay = delay, .ease = easing::outQuad, .onComplete = opened});
}

void FoldableText::hide() {
    if (pAnimating) return;
    pAnimating = true;
    showIcon(true);
    // If stopping the voice raises soundEnded, the hide that follows from it returns at once,
    // because pAnimating is already set.
    if (pSpeech) gSoundManager->stopVoiceOff();
    const auto folded = [this] { pAnimating = pFoldableGroup->isVisible = false; };
    pFoldableGroup->to({.scale = kVanished}, {.time = kFoldTime, .ease = easing::inQuad, .onComplete = folded});
}

void FoldableText::showIcon(bool folded) {
    pFoldedIcon->isVisible = folded;
    pUnfoldedIcon->isVisible = !folded;
}

void FoldableText::changeText(const std::string& text) {
    if (!pText) return;
    pText->setText(text);
    // The size changes with the text, and the position depends on the size.
    centreText();
}

// The text is anchored at its top left corner, so one of 260 by 100 goes to -130, -70.
void FoldableText::centreText() { pText->setPosition(-pText->size().centre() - Vec2{0, 20}); }

void FoldableText::playAudio() {
    if (pSpeech) gSoundManager->playVoiceOff(*pSpeech);
}

}  // namespace lumka
