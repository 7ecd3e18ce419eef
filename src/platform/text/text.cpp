/*
 * Breaks a text into lines, works out the size of the block and paints a texture for each line.
 * Every change of text runs layOut, which fills `lines_` through wrap and then derives the line
 * height and the block size from them. Textures are made later, in paint, and are kept until the
 * text or the pixel size changes. Colour is applied while painting, so changing it needs no new
 * layout.
 */
#include "platform/text/text.h"

#include "platform/base/strings.h"
#include "platform/render/canvas.h"
#include "platform/text/fonts.h"
#include "platform/text/unicode.h"

namespace engine {

Align alignFromName(std::string_view name, Align otherwise) {
    if (name == "left") return Align::Left;
    if (name == "center") return Align::Center;
    return name == "right" ? Align::Right : otherwise;
}

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) { layOut(); }

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

Size Text::measure(const std::string& line) const { return fonts().measure(line, style_.font, style_.fontSize); }

void Text::layOut() {
    lines_.clear();
    // Paint never uses a pixel size below 1, so 0 matches none and makes it fetch textures for the
    // new lines.
    renderedAt_ = 0;
    // The fonts take a line as far as its first U+0000.
    const std::string drawable = replaceAll(toValidUtf8(text_), {"\0", 1}, "\uFFFD");
    for (const std::string& paragraph : split(drawable, "\n")) wrap(paragraph);
    lineHeight_ = measure("").height;
    // The maximum needs at least one line. Wrap ends by adding one, so even an empty paragraph
    // counts.
    size_.width = style_.width > 0 ? style_.width : std::ranges::max(lines_, {}, &TextLine::width).width;
    size_.height = style_.height > 0 ? style_.height : lineHeight_ * static_cast<float>(lines_.size());
}

void Text::wrap(const std::string& paragraph) {
    std::optional<std::string> line;
    const auto finishLine = [&] { lines_.push_back({*line, measure(*line).width}); };
    for (const std::string& word : split(paragraph, " ")) {
        std::string longer = line ? *line + ' ' + word : word;
        // The first word of a line is taken without this test, so a word wider than the block gets
        // a line to itself instead of leaving an empty one before it.
        if (line && style_.width > 0 && measure(longer).width > style_.width) {
            finishLine();
            longer = word;
        }
        line = std::move(longer);
    }
    finishLine();
}

Bounds Text::areaOfLine(std::size_t index) const {
    // A word that is too long for the block is squeezed, which reads better than one that is cut in two.
    const float width = std::min(lines_[index].width, size_.width);
    const float indent =
        style_.align == Align::Left ? 0 : (size_.width - width) / (style_.align == Align::Center ? 2 : 1);
    const Vec2 corner = Vec2{indent, lineHeight_ * static_cast<float>(index)} - size_.centre();
    return {corner.x, corner.y, corner.x + width, corner.y + lineHeight_};
}

Vec2 Text::endOfText() const { return areaOfLine(lines_.size() - 1).at({1, 0.5f}); }

void Text::paint(Canvas& canvas, const DrawState& state) const {
    // Finer than the screen, so that it stays sharp between pixels and while it grows.
    constexpr float kLargestPixelSize = 400;
    const float fineness = std::max(2.f, std::ceil(canvas.pixelsPerUnit()));
    // Rounding the density up keeps the pixel size steady through small changes of scale: at font
    // size 30, densities of 2.1 and 2.9 both give 90 pixels.
    const int pixelSize = static_cast<int>(std::clamp(std::round(style_.fontSize * fineness), 1.f, kLargestPixelSize));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& line = lines_[i];
        if (renderedAt_ != pixelSize) line.texture = fonts().render(line.text, style_.font, pixelSize);
        // An empty line has no texture, but it still takes up its height.
        if (line.texture) canvas.image(*line.texture, kWholeTexture, areaOfLine(i), style_.color, state);
    }
    renderedAt_ = pixelSize;
}

}  // namespace engine
