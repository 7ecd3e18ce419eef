// A text with an optional drop shadow and an optional outline, laid out around its anchor.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/text/text.h"

namespace lumka {

struct TextStroke {
    float width = 1;
    Color color = kBlack;
};

struct TextShadow {
    float distance = 3;
    float angle = 45;
    Color color = kBlack.withAlpha(0.5f);
};

struct AdvancedTextOptions {
    std::string text;
    TextStyle style;
    Vec2 position;
    std::optional<TextStroke> stroke;
    std::optional<TextShadow> shadow;
};

class AdvancedText : public Group {
public:
    explicit AdvancedText(const AdvancedTextOptions& options);

    const std::string& text() const { return pText->text(); }
    /// The shadow and the outline follow.
    void changeText(const std::string& text);
    /// Makes the outline again from the text as it stands, or takes it away.
    void createStroke(std::optional<TextStroke> stroke);
    /// Both colour the main text only.
    void setFillColor(Color color) { pText->setColor(color); }
    void setTextColor(Color color) { setFillColor(color); }
    /// The shadow keeps its alpha.
    void setShadowColor(Color color);

private:
    Ref<Text> addCopy(Group& group, Vec2 offset, Color color);
    void createShadow();

    AdvancedTextOptions pOptions;
    Ref<Text> pText;
    Ref<Text> pShadow;
    /// The four copies of the outline.
    Ref<Group> pBorderGroup;
};

inline Ref<AdvancedText> newAdvancedText(Group& parent, const AdvancedTextOptions& options) {
    return parent.add<AdvancedText>(options);
}

}  // namespace lumka
