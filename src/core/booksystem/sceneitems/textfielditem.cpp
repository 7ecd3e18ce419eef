/*
 * Shows a plain text and keeps a hidden input of the same style beside it. A tap reveals the input
 * and gives it the keyboard; its edit phases then copy what is typed back to the text, filtered
 * during typing, and hide the input at the end. Each phase writes the same string to both and is
 * announced as "userInput".
 */
#include "core/booksystem/sceneitems/textfielditem.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

float fontScale() {
    constexpr float kLargestPhoneInches = 5;
    const DeviceFacts& facts = device().facts;
    const bool smallAndroid =
        device().isAndroid() && std::max(facts.inches.width, facts.inches.height) <= kLargestPhoneInches;
    return facts.model == "iPhone" || smallAndroid ? 0.5f : 1;
}

}  // namespace

Ref<Group> TextFieldItem::build(const ItemSource& source) {
    remember(source);
    pWildCard = _->getTranslationFromXML(pItemXML.child("default")).value_or("");
    // A negative `maxchars` becomes 0 first; cast as it is, it would wrap to a huge limit.
    pMaxChars = static_cast<std::size_t>(std::max(0, pItemXML.integer("maxchars", 1000)));
    pNumeric = pItemXML.flag("numeric");
    TextStyle style = textStyleOf(pItemXML, {"Arial", 12, 100, pItemXML.number("height", 20), Align::Left, kBlack});
    style.fontSize *= fontScale();

    pText = setDisplayGroup(stage().add<Group>())->add<Text>(pWildCard, style);
    pText->onTap([this] { onEditText(); });
    pTextField = pDisplayGroup->add<TextInput>(pWildCard, style);
    pTextField->isVisible = false;
    pTextField->edited.connect(*this, [this](EditPhase phase) { onChangeTextField(phase); });
    return pDisplayGroup;
}

void TextFieldItem::onEditText() {
    pTextField->isVisible = true;
    setKeyboardFocus(pTextField.get());
}

void TextFieldItem::setText(const std::string& value) {
    pText->setText(value);
    pTextField->setText(value);
}

std::optional<double> TextFieldItem::getNumber() const { return pNumeric ? toNumber(getText()) : std::nullopt; }

void TextFieldItem::onChangeTextField(EditPhase phase) {
    const std::string text = pTextField->text();
    if (phase == EditPhase::Began) {
        // The placeholder counts as no input, so typing starts from an empty field.
        setText(text == pWildCard ? "" : text);
        pTextField->selectAll();
    } else if (phase == EditPhase::Editing) {
        setText(filtered(text));
    } else {
        // Blanks alone bring the placeholder back; other text is kept untrimmed.
        setText(trim(text).empty() ? pWildCard : text);
        pTextField->isVisible = false;
    }
    dispatchEvent({"userInput"});
}

std::string TextFieldItem::filtered(const std::string& text) const {
    std::string kept{utf8Prefix(text, pMaxChars)};
    // The cut comes first: with a limit of 3, "12a4" becomes "12a" and then, not being a number,
    // "12". Signs and points are not letters and stay. The parameter is unsigned because `isalpha`
    // is undefined for most negative values.
    if (pNumeric && !toNumber(kept)) std::erase_if(kept, [](unsigned char c) { return std::isalpha(c); });
    return kept;
}

}  // namespace lumka
