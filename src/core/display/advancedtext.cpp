/*
 * Draws one string as stacked copies of a text: the shadow at the back, four outline copies above
 * it and the main text on top. The options keep the string, style and effects. A change of text
 * therefore destroys the shadow and outline and builds both again from them.
 */
#include "core/display/advancedtext.h"

namespace lumka {

AdvancedText::AdvancedText(const AdvancedTextOptions& options) : pOptions(options) {
    anchorChildren = true;
    setPosition(options.position);
    pText = addCopy(*this, {}, options.style.color);
    createShadow();
    createStroke(options.stroke);
}

Ref<Text> AdvancedText::addCopy(Group& group, Vec2 offset, Color color) {
    const auto copy = group.addAt<Text>(offset, pOptions.text, pOptions.style);
    copy->setColor(color);
    return copy;
}

void AdvancedText::createShadow() {
    pShadow.destroy();
    const auto& shadow = pOptions.shadow;
    if (!shadow) return;
    pShadow = addCopy(*this, Vec2::fromAngle(shadow->angle) * shadow->distance, shadow->color);
    pShadow->toBack();
}

void AdvancedText::createStroke(std::optional<TextStroke> stroke) {
    pOptions.stroke = stroke;
    pBorderGroup.destroy();
    if (!stroke) return;
    pBorderGroup = add<Group>();
    pBorderGroup->anchorChildren = true;
    // A width of 2 puts the copies at (2, 0), (-2, 0), (0, 2) and (0, -2).
    for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        addCopy(*pBorderGroup, side * stroke->width, stroke->color);
    pText->toFront();
}

void AdvancedText::changeText(const std::string& text) {
    pOptions.text = text;
    pText->setText(text);
    createShadow();
    createStroke(pOptions.stroke);
}

void AdvancedText::setShadowColor(Color color) {
    if (!pShadow) return;
    // The given colour's own alpha is dropped. Storing the result lets a shadow rebuilt by
    // changeText keep it.
    pOptions.shadow->color = color.withAlpha(pOptions.shadow->color.a);
    pShadow->setColor(pOptions.shadow->color);
}

}  // namespace lumka
