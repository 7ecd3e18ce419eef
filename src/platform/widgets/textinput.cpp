/*
 * Edits a label at its end, with a blinking caret, while the field has the focus. Focus attaches
 * the timer and the input listeners to `editing_`, and finish drops them all together by resetting
 * it. Typed text and Backspace both pass through edit, which replaces the text and reports the
 * change.
 */
#include "platform/widgets/textinput.h"

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/text/unicode.h"

namespace engine {

TextInput::TextInput(std::string text, const TextStyle& style) {
    add<Rect>(Size{style.width, style.height});
    TextStyle ink = style;
    ink.color = kBlack;
    label_ = add<Text>("", ink);
    caret_ = add<Rect>(Size{2, style.fontSize}, kBlack);
    caret_->isVisible = false;
    // Sets the text through setText once label and caret both exist, so that the caret starts at
    // the end of the text.
    setText(std::move(text));
    onTap([this] { setKeyboardFocus(this); });
}

void TextInput::setText(std::string text) {
    label_->setText(std::move(text));
    caret_->setPosition(label_->endOfText());
    selected_ = false;
}

void TextInput::focus() {
    if (focused_) return;
    focused_ = caret_->isVisible = true;
    editing_.every(500ms, [this] { caret_->isVisible = !caret_->isVisible; });
    input().typed.connect(editing_, [this](const TypedText& typed) { edit(text(), typed.text); });
    input().key.connect(editing_, [this](const KeyEvent& key) {
        if (key.phase != KeyPhase::Down) return false;
        if (key.name == KeyEvent::kEnter) finish(EditPhase::Submitted);
        // One byte less than the whole lands inside a longer last character, and utf8Prefix then
        // drops the rest of it: "aß" becomes "a". The test for empty text keeps the size from
        // wrapping below 0.
        if (key.name == KeyEvent::kBackspace && !text().empty()) edit(utf8Prefix(text(), text().size() - 1), "");
        return true;
    });
    input().touches.observed.connect(editing_, [this](const Touch& touch) {
        if (touch.began() && !contentBounds().contains(touch.position)) finish(EditPhase::Ended);
    });
    edited.emit(EditPhase::Began);
}

void TextInput::edit(std::string_view kept, std::string_view typed) {
    // The new string is built before setText runs, since `kept` may point into the old text and
    // setText clears the selection.
    setText(std::string{selected_ ? "" : kept}.append(typed));
    edited.emit(EditPhase::Editing);
}

void TextInput::finish(EditPhase how) {
    // A field that has already finished reports nothing more, so a blur after Enter sends no
    // second ending.
    if (!focused_) return;
    editing_.reset();
    focused_ = caret_->isVisible = false;
    edited.emit(how);
}

void setKeyboardFocus(Node* node) {
    if (const auto& replacement = input().keyboardFocusReplacement; replacement && replacement(node)) return;
    // The other fields let go first, so their ending is reported before the new field begins.
    for (const Ref<TextInput>& field : findAll<TextInput>(stage())) {
        if (field && field.get() != node) field->blur();
    }
    if (auto* field = dynamic_cast<TextInput*>(node)) field->focus();
}

}  // namespace engine
