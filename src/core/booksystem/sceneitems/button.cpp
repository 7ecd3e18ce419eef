/*
 * Builds a push button from the item's XML, with optional pictures for its two states and a label
 * translated from the same element that styles it.
 */
#include "core/booksystem/sceneitems/button.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace lumka {

Ref<Group> ButtonItem::build(const ItemSource& source) {
    baseClassBuild(source);
    // An absent element gives no picture, instead of a path made from an empty name.
    const auto picture = [this](const Xml& element) {
        return element ? std::optional{resource(element.value())} : std::nullopt;
    };
    const Xml label = pItemXML.child("btnlabel");
    // Missing data falls back piece by piece: an empty size, an empty label, text of size 12, and
    // white for the pressed label.
    pMainObj = pDisplayGroup->add<PushButton>(
        PushButtonLook{.size = pItemXML.size().value_or(Size{}),
                       .image = picture(pItemXML.child("btnimage")),
                       .pressedImage = picture(pItemXML.child("btnimageover")),
                       .label = _->getTranslationFromXML(label).value_or(""),
                       .labelStyle = textStyleOf(label, {.fontSize = 12}),
                       .pressedLabelColor = hex2rgb(label.text("colorover", "#ffffff"))});
    return pDisplayGroup;
}

}  // namespace lumka
