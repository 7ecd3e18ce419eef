#include "core/display/advancedtext.h"

namespace lumka {

AdvancedText::AdvancedText(const AdvancedTextOptions& options) {
    anchorChildren = true;
    setPosition(options.position);
    const auto addCopy = [&](Vec2 offset, Color color) {
        const auto copy = addAt<Text>(offset, options.text, options.style);
        copy->setColor(color);
        return copy;
    };
    if (const auto& shadow = options.shadow)
        pShadow = addCopy(Vec2::fromAngle(shadow->angle) * shadow->distance, shadow->color);
    if (const auto& stroke = options.stroke) {
        for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) addCopy(side * stroke->width, stroke->color);
    }
    pText = addCopy({}, options.style.color);
}

void AdvancedText::changeText(const std::string& text) {
    for (const Ref<Text>& copy : findAll<Text>(*this)) copy->setText(text);
}

void AdvancedText::setShadowColor(Color color) {
    if (pShadow) pShadow->setColor(color.withAlpha(pShadow->style().color.a));
}

}  // namespace lumka
