#include "platform/render/canvas.h"

#include "platform/render/texture.h"

namespace engine {
namespace {

/// Edges fade out over one pixel, half of it on either side.
constexpr float kFeather = 0.5f;
constexpr Pixel kClear{};

Pixel premultiplied(Color color, float alpha) {
    const float coverage = std::clamp(color.a * alpha, 0.f, 1.f);
    const auto byte = [&](float part) {
        return static_cast<std::uint8_t>(std::clamp(part, 0.f, 1.f) * coverage * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).normalized();
    return {along.y, -along.x};
}

std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {box.at({0, 0}), box.at({1, 0}), box.at({1, 1}), box.at({0, 1})};
}

}  // namespace

void Canvas::begin(Size targetPixels, float pixelsPerUnit) {
    target_ = targetPixels;
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    batches_.clear();
}

void Canvas::image(Texture& texture, const Bounds& uv, const Bounds& area, Color tint, const DrawState& state) {
    const Pixel color = premultiplied(tint, state.alpha);
    // A software renderer spends as long on a picture's clear margins as on the rest of it.
    const Bounds shownUv = texture.shownPart() ? uv.intersected(*texture.shownPart()) : uv;
    if (color == kClear || shownUv.width() <= 0) return;
    const Bounds shownArea = Affine::mapping(uv, area) * shownUv;
    if (!trace(cornersOf(shownArea), state.transform, kFeather)) return;
    const bool upright = state.transform.b == 0 && state.transform.c == 0;
    Material material = state.material;
    // Both spare a software renderer most of its work on a background, and are not worth a batch for anything small.
    if (const Bounds onTarget = state.transform * area; upright && onTarget.width() >= target_.width / 2) {
        material.solid = color.a == 255 && material.maskCount == 0 && material.blend == BlendMode::Normal;
        material.pixelExact = uv == kWholeTexture && onTarget.size() == texture.size() &&
                              onTarget.xMin == std::round(onTarget.xMin) && onTarget.yMin == std::round(onTarget.yMin);
    }
    useMaterial(texture, material);
    const auto uvs = cornersOf(shownUv);
    for (std::size_t i = 0; i < uvs.size(); ++i) corners_[i].uv = uvs[i];

    // Upright edges need no softening, and pictures that touch would show a seam.
    if (!upright) return fillCorners({}, color);
    const auto corner = [&](std::size_t i) { return corners_[i].shifted(0, color); };
    triangle(corner(0), corner(1), corner(2));
    triangle(corner(0), corner(2), corner(3));
}

void Canvas::fill(std::span<const Vec2> outline, std::span<const std::uint32_t> triangles, Color color,
                  const DrawState& state) {
    const Pixel paint = premultiplied(color, state.alpha);
    if (paint == kClear || outline.size() < 3 || !trace(outline, state.transform, kFeather)) return;
    useMaterial(*textures().white(), state.material);
    fillCorners(triangles, paint);
}

void Canvas::stroke(std::span<const Vec2> points, bool closed, float width, Color color, const DrawState& state) {
    const float pixels = width * std::sqrt(std::abs(state.transform.determinant()));
    // A hair line is drawn one pixel wide, and fainter for it.
    const Pixel paint = premultiplied(color, state.alpha * std::min(pixels, 1.f));
    if (paint == kClear || points.size() < 2 || !trace(points, state.transform, pixels + 1)) return;
    useMaterial(*textures().white(), state.material);
    computeMitres(closed);
    const float core = std::max(pixels / 2 - kFeather, 0.f);
    const float edge = core + 2 * kFeather;
    band({-edge, kClear}, {-core, paint}, closed);
    band({-core, paint}, {core, paint}, closed);
    band({core, paint}, {edge, kClear}, closed);
}

bool Canvas::trace(std::span<const Vec2> points, const Affine& transform, float margin) {
    corners_.clear();
    Bounds reach = Bounds::around(transform * points.front(), {});
    for (const Vec2 point : points) reach = reach.including(corners_.emplace_back(Corner{transform * point}).position);
    constexpr float kSpeck = 0.25f;
    return reach.width() + reach.height() >= kSpeck && reach.xMax > -margin && reach.yMax > -margin &&
           reach.xMin < target_.width + margin && reach.yMin < target_.height + margin;
}

void Canvas::computeMitres(bool closed) {
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 here = corners_[i].position;
        const Vec2 before = closed || i > 0 ? leftOf(corners_[(i + count - 1) % count].position, here) : Vec2{};
        const Vec2 after = closed || i + 1 < count ? leftOf(here, corners_[(i + 1) % count].position) : Vec2{};
        const Vec2 direction = (before + after).normalized();
        constexpr float kLongestMitre = 2;
        corners_[i].mitre = direction / std::max({dot(direction, before), dot(direction, after), 1 / kLongestMitre});
    }
}

void Canvas::fillCorners(std::span<const std::uint32_t> triangles, Pixel color) {
    computeMitres(true);
    float area = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 origin = corners_.front().position;
        area += cross(corners_[i].position - origin, corners_[(i + 1) % corners_.size()].position - origin);
    }
    const float outward = std::copysign(kFeather, area);
    const auto inner = [&](std::size_t i) { return corners_[i].shifted(-outward, color); };
    if (triangles.empty()) {
        for (std::size_t i = 2; i < corners_.size(); ++i) triangle(inner(0), inner(i - 1), inner(i));
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        triangle(inner(triangles[i]), inner(triangles[i + 1]), inner(triangles[i + 2]));
    }
    band({-outward, color}, {outward, kClear}, true);
}

void Canvas::band(Rail from, Rail to, bool closed) {
    for (std::size_t i = 0; i + (closed ? 0 : 1) < corners_.size(); ++i) {
        const Corner& a = corners_[i];
        const Corner& b = corners_[(i + 1) % corners_.size()];
        triangle(a.shifted(from.offset, from.color), a.shifted(to.offset, to.color), b.shifted(to.offset, to.color));
        triangle(a.shifted(from.offset, from.color), b.shifted(to.offset, to.color),
                 b.shifted(from.offset, from.color));
    }
}

void Canvas::useMaterial(Texture& texture, Material material) {
    material.texture = &texture;
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material});
}

void Canvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().vertexCount += 3;
}

}  // namespace engine
