/*
 * Fits a fixed content area into a window of any size and takes pictures of the display tree. Both
 * the window and captures go through record, which fills the one shared canvas anew, and the
 * renderer then draws that canvas to its target. startRendering must come before drawToWindow,
 * which uses the renderer unchecked.
 */
#include "platform/display/stage.h"

#include "platform/render/renderer.h"
#include "platform/storage/files.h"

namespace engine {

// Narrower screens keep the width at 1280 and wider ones the height at 750: 1280 by 800 stays as
// it is, while 2000 by 1000 becomes 1500 by 750.
Size contentSizeFor(Size screenPixels) {
    constexpr double kWide = 1.7;
    constexpr double kLongSide = 1280;
    constexpr double kShortSide = 750;
    const double width = screenPixels.width, height = screenPixels.height;
    const auto units = [](double value) { return static_cast<float>(std::ceil(value)); };
    return {units(width / height < kWide ? kLongSide : kShortSide * width / height),
            units(width / height > kWide ? kShortSide : kLongSide * height / width)};
}

Stage::Stage(Size screenPixels)
    : contentSize_(contentSizeFor(screenPixels)), window_(screenPixels), canvas_(std::make_unique<Canvas>()) {}

Stage::~Stage() { end(); }

Bounds Stage::viewport() const {
    // The smaller ratio lets everything fit: 1280 by 800 units in a 1920 by 1080 window scale by
    // 1.35 to 1728 by 1080, with 96 pixels left on either side.
    const float scale = std::min(window_.width / contentSize_.width, window_.height / contentSize_.height);
    const Size size{std::round(contentSize_.width * scale), std::round(contentSize_.height * scale)};
    const Vec2 corner{std::floor((window_.width - size.width) / 2), std::floor((window_.height - size.height) / 2)};
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

std::vector<Ref<Node>> Stage::nodesAt(Vec2 point) {
    std::vector<Ref<Node>> hits;
    // The stage itself answers where nothing was hit, so the list is never empty.
    if (!collectHits(point, hits)) hits.emplace_back(this);
    return hits;
}

void Stage::startRendering() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
}

void Stage::record(const Node& node, const Bounds& area, Size pixels) {
    canvas_->begin(pixels, viewport().width() / contentSize_.width);
    // drawInPlace leaves out the node's own position, scale, alpha and visibility; `area` alone
    // decides what fills the pixels.
    node.drawInPlace(*canvas_, {Affine::mapping(area, {0, 0, pixels.width, pixels.height})});
}

void Stage::drawToWindow() {
    record(*this, contentArea(), viewport().size());
    renderer_->drawToWindow(*canvas_, window_, viewport());
}

TexturePtr Stage::capture(const Node& node) { return capture(node, node.localBounds().value_or(Bounds{})); }

TexturePtr Stage::capture(const Node& node, const Bounds& area, Color background) {
    // The texture is sized in units, apart from the pixels drawn below, so a capture keeps its
    // size in the content.
    auto texture = std::make_shared<Texture>(area.size());
    if (!renderer_ || area.width() <= 0 || area.height() <= 0) return texture;
    constexpr float kLargestSide = 4096;
    // Gives a capture the window's sharpness: at 1.35 pixels a unit, 100 units become 135 pixels.
    const Bounds onScreen = Affine::mapping(contentArea(), viewport()) * area;
    const Size pixels{std::clamp(std::round(onScreen.width()), 1.f, kLargestSide),
                      std::clamp(std::round(onScreen.height()), 1.f, kLargestSide)};
    record(node, area, pixels);
    renderer_->drawToTexture(*canvas_, pixels, background, *texture);
    return texture;
}

Bitmap Stage::screenshot() { return renderer_ ? renderer_->readBack(*captureRegion(contentArea())) : Bitmap{}; }

// The renderer is tested first, so no file is written before rendering has started.
bool Stage::saveScreenAsJpeg(const Path& file) { return renderer_ && files().write(file, screenshot().encodeJpeg()); }

}  // namespace engine
