// Points, boxes and transforms. y points down and angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector that points `degrees` clockwise from the right.
    static Vec2 fromAngle(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

    float length() const { return std::hypot(x, y); }
    float angle() const { return toDegrees(std::atan2(y, x)); }
    /// The same direction at length 1; no direction gives (0, 0).
    Vec2 normalized() const {
        const float size = length();
        return size > 0 ? *this / size : Vec2{};
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// An upright box.
struct Bounds {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    static constexpr Bounds around(Vec2 centre, Size size) {
        const Vec2 half = size.centre();
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }

    constexpr float width() const { return xMax - xMin; }
    constexpr float height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {xMin + width() * fraction.x, yMin + height() * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr Bounds including(Vec2 p) const { return united({p.x, p.y, p.x, p.y}); }
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    /// Of no width or height where they do not overlap.
    constexpr Bounds intersected(const Bounds& other) const {
        const Bounds common{std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                            std::min(yMax, other.yMax)};
        return common.width() > 0 && common.height() > 0 ? common : Bounds{};
    }
    bool operator==(const Bounds&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    /// Scales, then turns, then moves.
    static Affine placing(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees);
        return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, position.x, position.y};
    }
    /// Lays the box `from` over the box `to`.
    static constexpr Affine mapping(const Bounds& from, const Bounds& to) {
        const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
        return {scale.x, 0, 0, scale.y, to.xMin - from.xMin * scale.x, to.yMin - from.yMin * scale.y};
    }

    constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// The upright box around the transformed box.
    constexpr Bounds operator*(const Bounds& box) const {
        const Vec2 first = *this * box.at({0, 0});
        return Bounds{first.x, first.y, first.x, first.y}
            .including(*this * box.at({1, 0}))
            .including(*this * box.at({0, 1}))
            .including(*this * box.at({1, 1}));
    }

    constexpr float determinant() const { return a * d - b * c; }
    /// A transform that flattens everything has no inverse and gives the identity.
    constexpr Affine inverse() const {
        const float det = determinant();
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
