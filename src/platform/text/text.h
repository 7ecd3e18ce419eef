// A block of wrapped and aligned text, centred on its own origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/node.h"

namespace engine {

enum class Align { Left, Center, Right };

/// From "left", "center" or "right".
Align alignFromName(std::string_view name, Align otherwise);

struct TextStyle {
    /// A name of the font table; empty is the system font.
    std::string font;
    float fontSize = 14;
    /// Lines wrap at this width; 0 makes the block as wide as its text.
    float width = 0;
    /// 0 makes the block as high as its text.
    float height = 0;
    Align align = Align::Center;
    Color color = kWhite;
};

class Text : public Node {
public:
    Text(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setColor(Color color) { style_.color = color; }
    /// Where the last line ends, in its own coordinates.
    Vec2 endOfText() const;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, size_); }

private:
    struct TextLine {
        std::string text;
        float width = 0;
        mutable std::shared_ptr<Texture> texture;
    };

    void layOut();
    void wrap(const std::string& paragraph);
    Size measure(const std::string& line) const;
    Bounds areaOfLine(std::size_t index) const;
    void paint(Canvas& canvas, const DrawState& state) const override;

    std::string text_;
    TextStyle style_;
    std::vector<TextLine> lines_;
    float lineHeight_ = 0;
    Size size_;
    mutable int renderedAt_ = 0;
};

}  // namespace engine
