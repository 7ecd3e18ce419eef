/*
 * Builds a text from an XML element: style attributes are laid over defaults, the translation is
 * looked up, and the result goes into a new group on the stage. The outline comes last, because it
 * is made on the text object that the build has just created. Recolouring works on that same
 * object, so it too needs the build first.
 */
#include "core/booksystem/sceneitems/simpletext.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"

namespace lumka {

// `style` comes in holding the defaults, and a missing attribute leaves its field as it was.
TextStyle textStyleOf(const Xml& element, TextStyle style) {
    style.font = element.text("font", style.font);
    style.fontSize = element.number("fontsize", style.fontSize);
    style.width = element.number("width", style.width);
    style.align = alignFromName(element.text("align"), style.align);
    if (const auto color = element.attribute("color")) style.color = hex2rgb(color);
    return style;
}

Ref<Group> SimpleText::build(const ItemSource& source) {
    baseClassBuild(source);
    AdvancedTextOptions options{_->getTranslationFromXML(pItemXML).value_or("0"),
                                textStyleOf(pItemXML, {.fontSize = 14, .width = 500})};
    if (pItemXML.flag("shadow")) {
        options.shadow = {pItemXML.number("shadowdistance", 5), pItemXML.number("shadowangle", 45),
                          kBlack.withAlpha(0.3f)};
    }
    pText = newAdvancedText(*pDisplayGroup, options);
    createStroke();
    return pDisplayGroup;
}

void SimpleText::createStroke() {
    const float stroke = pItemXML.number("stroke", 0);
    if (stroke != 0) pText->createStroke(TextStroke{stroke, hex2rgb(pItemXML.text("strokecolor", "#000000"))});
}

void SimpleText::setTextColor(Color color) {
    pText->setFillColor(color);
    pText->setShadowColor(color);
}

}  // namespace lumka
