/*
 * Draws a texture in a box whose four corners can each be shifted. As soon as one offset is not
 * zero, the image counts as distorted, and both drawing and hit testing leave the plain rectangle
 * for the quadrilateral that corners() returns. Without a texture nothing is drawn, though the
 * node keeps its size and bounds.
 */
#include "platform/display/image.h"

#include <algorithm>

#include "platform/render/canvas.h"
#include "platform/render/texture.h"

namespace engine {

Image::Image(const Path& file, std::optional<Size> size) : Image(textures().load(file), size) { fileName_ = file.name; }

Image::Image(std::shared_ptr<Texture> texture, std::optional<Size> size) : texture_(std::move(texture)) {
    const Size drawn = size.value_or(texture_ ? texture_->size() : Size{});
    width = drawn.width;
    height = drawn.height;
}

// Leaves width and height alone, so the new picture fills the old one's box.
void Image::setFile(const Path& file) {
    texture_ = textures().load(file);
    fileName_ = file.name;
}

bool Image::isDistorted() const {
    return std::ranges::any_of(cornerOffsets, [](Vec2 offset) { return offset != Vec2{}; });
}

// Goes round the outline, so corners 0, 1, 2 and 0, 2, 3 are its halves; isHitAt relies on this
// order.
std::array<Vec2, 4> Image::corners() const {
    const Bounds box = Bounds::around({}, {width, height});
    return {box.at({0, 0}) + cornerOffsets[0], box.at({1, 0}) + cornerOffsets[1], box.at({1, 1}) + cornerOffsets[2],
            box.at({0, 1}) + cornerOffsets[3]};
}

std::optional<Bounds> Image::localBounds() const {
    const auto points = corners();
    Bounds all = Bounds::around(points[0], {});
    for (const Vec2 point : points) all = all.including(point);
    return all;
}

bool Image::isHitAt(Vec2 point, std::vector<Ref<Node>>& hits) {
    if (!isDistorted()) return Node::isHitAt(point, hits);
    // Inside either half of the outline, whichever way round it runs.
    const auto points = corners();
    const auto inTriangle = [&](Vec2 a, Vec2 b, Vec2 c) {
        // The point is inside when it lies on the same side of all three edges. In the triangle
        // (0,0), (10,0), (10,10) the point (8,2) gives 20, 20 and 60; a 0 means it is on an edge's
        // line.
        const float ab = cross(b - a, point - a), bc = cross(c - b, point - b), ca = cross(a - c, point - c);
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    return inTriangle(points[0], points[1], points[2]) || inTriangle(points[0], points[2], points[3]);
}

void Image::paint(Canvas& canvas, const DrawState& state) const {
    if (!texture_) return;
    if (isDistorted()) return canvas.distortedImage(*texture_, kWholeTexture, corners(), tint, state);
    canvas.image(*texture_, kWholeTexture, *localBounds(), tint, state);
}

}  // namespace engine
