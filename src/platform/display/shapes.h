// Rectangles, circles, polygons and lines.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/node.h"

namespace engine {

/// A filled outline with an optional border.
class Shape : public Node {
public:
    Color fill = kWhite;
    Color strokeColor = kWhite;
    float strokeWidth = 0;

protected:
    explicit Shape(Color color) : fill(color) {}
};

/// Centred on its own origin.
class Rect : public Shape {
public:
    explicit Rect(Size size, Color color = kWhite) : Shape(color), width(size.width), height(size.height) {}

    float width;
    float height;
    float cornerRadius = 0;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, {width, height}); }

private:
    void paint(Canvas& canvas, const DrawState& state) const override;
};

/// Centred on its own origin.
class Circle : public Shape {
public:
    explicit Circle(float size, Color color = kWhite) : Shape(color), radius(size) {}

    float radius;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, {2 * radius, 2 * radius}); }

private:
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>&) override { return point.length() <= radius; }
};

/// Its points are measured from (x, y); it has no anchor.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Vec2> outline, Color color = kWhite) : Shape(color), outline_(std::move(outline)) {}

    const std::vector<Vec2>& outline() const { return outline_; }
    std::optional<Bounds> localBounds() const override;

private:
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>&) override;
    bool isAnchored() const override { return false; }

    std::vector<Vec2> outline_;
    mutable std::vector<std::uint32_t> triangles_;
};

/// A line through points that are measured from (x, y). It has no anchor and takes no touches.
class Line : public Node {
public:
    Line(Vec2 from, Vec2 to, float thickness = 1, Color ink = kWhite)
        : width(thickness), color(ink), points_{from, to} {}

    float width;
    Color color;

    void append(Vec2 point) { points_.push_back(point); }
    const std::vector<Vec2>& points() const { return points_; }
    std::optional<Bounds> localBounds() const override;

private:
    void paint(Canvas& canvas, const DrawState& state) const override;
    bool isHitAt(Vec2, std::vector<Ref<Node>>&) override { return false; }
    bool isAnchored() const override { return false; }

    std::vector<Vec2> points_;
};

}  // namespace engine
