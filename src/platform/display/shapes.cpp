/*
 * Turns shapes into lists of points that the canvas fills and strokes. Circles, and boxes with
 * round corners or a border, share roundedOutline; a plain box is drawn as a stretched white
 * texture instead, and a polygon brings its own points. The border is stroked after the fill, so
 * it lies on top.
 */
#include "platform/display/shapes.h"

#include "platform/render/canvas.h"
#include "platform/render/texture.h"
#include "platform/render/triangulate.h"

namespace engine {
namespace {

// Grows from the first point rather than from the origin, which need not lie inside: (10, 10) and
// (20, 30) give a box from 10 to 20 across. A single point gives a box without size.
std::optional<Bounds> boundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) return std::nullopt;
    Bounds bounds = Bounds::around(points.front(), {});
    for (const Vec2 point : points) bounds = bounds.including(point);
    return bounds;
}

/// The outline of a box with round corners, in steps fine enough for its size on screen.
std::vector<Vec2> roundedOutline(Size size, float radius, const DrawState& state) {
    // No corner may pass the middle of a side: a 100 by 40 box asked for 30 gets 20. A negative
    // radius becomes 0.
    radius = std::max(0.f, std::min({radius, size.width / 2, size.height / 2}));
    // The root of the determinant is the average scale of both axes: 4 across and 1 down count as
    // 2.
    const float pixels = radius * std::sqrt(std::abs(state.transform.determinant()));
    // A radius of 100 pixels gives 15 steps a quarter. Without a radius there are none, and each
    // corner is a single point.
    const int steps = radius > 0 ? std::clamp(static_cast<int>(1.5f * std::sqrt(pixels)), 2, 32) : 0;
    const Vec2 reach = size.centre() - Vec2{radius, radius};
    std::vector<Vec2> outline;
    float start = 0;
    // The order must match the start angles, which grow by 90, so that each quarter bulges away
    // from the middle.
    for (const Vec2 centre : {reach, Vec2{-reach.x, reach.y}, -reach, Vec2{reach.x, -reach.y}}) {
        // A circle's quarters meet, and a point that is there twice would have no direction.
        const int points = reach == Vec2{} ? steps : steps + 1;
        for (int i = 0; i < points; ++i) {
            // The first point is set apart because without a radius the division would be 0 by 0.
            const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(steps);
            outline.push_back(centre + Vec2::fromAngle(start + 90 * share) * radius);
        }
        start += 90;
    }
    return outline;
}

void paintOutline(const Shape& shape, const std::vector<Vec2>& outline, std::span<const std::uint32_t> triangles,
                  Canvas& canvas, const DrawState& state) {
    canvas.fill(outline, triangles, shape.fill, state);
    canvas.stroke(outline, true, shape.strokeWidth, shape.strokeColor, state);
}

}  // namespace

void Rect::paint(Canvas& canvas, const DrawState& state) const {
    if (cornerRadius > 0 || strokeWidth > 0) {
        paintOutline(*this, roundedOutline(size(), cornerRadius, state), {}, canvas, state);
    } else {
        canvas.image(*textures().white(), kWholeTexture, *localBounds(), fill, state);
    }
}

void Circle::paint(Canvas& canvas, const DrawState& state) const {
    paintOutline(*this, roundedOutline(size(), radius, state), {}, canvas, state);
}

std::optional<Bounds> Polygon::localBounds() const { return boundsOf(outline_); }

void Polygon::paint(Canvas& canvas, const DrawState& state) const {
    // Worked out at the first paint and kept, which holds as long as the outline cannot change
    // after construction.
    if (triangles_.empty()) triangles_ = triangulate(outline_);
    paintOutline(*this, outline_, triangles_, canvas, state);
}

bool Polygon::isHitAt(Vec2 point, std::vector<Ref<Node>>&) { return insideOutline(outline_, point); }

std::optional<Bounds> Line::localBounds() const { return boundsOf(points_); }

void Line::paint(Canvas& canvas, const DrawState& state) const { canvas.stroke(points_, false, width, color, state); }

}  // namespace engine
