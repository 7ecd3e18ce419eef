/*
 * Splits an outline into triangles by cutting off one corner after another, and tells whether a
 * point lies within an outline. Both take the outline as closed, with the last point joined to the
 * first.
 */
#include "platform/render/triangulate.h"

#include <numeric>

namespace engine {

std::vector<std::uint32_t> triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    // `area` is twice the signed area, so its sign makes a turn the polygon's way positive for
    // either winding.
    const auto turn = [&](Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b) * area; };

    // Clips ears: corners that turn the polygon's way and hold no other point.
    std::vector<std::uint32_t> triangles;
    // `tried` counts failures in a row. A full round without an ear ends the loop, so a
    // self-crossing outline yields fewer than its n - 2 triangles.
    for (std::size_t at = 0, tried = 0; left.size() >= 3 && tried < left.size(); at %= left.size()) {
        const std::uint32_t before = left[(at + left.size() - 1) % left.size()], after = left[(at + 1) % left.size()];
        const Vec2 a = outline[before], b = outline[left[at]], c = outline[after];
        const bool isEar =
            turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                const Vec2 p = outline[other];
                // Compares positions, so repeated points do not block an ear.
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        if (isEar) {
            triangles.insert(triangles.end(), {before, left[at], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            tried = 0;
        } else {
            ++at;
            ++tried;
        }
    }
    return triangles;
}

bool insideOutline(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counting one end only makes a shared corner count once, and rules out level edges, which
        // would divide by zero.
        const bool straddles = (a.y > point.y) != (b.y > point.y);
        // For a square from 0 to 10 and the point (5, 5), only the side at x = 10 lies to the
        // right: one flip, so inside.
        if (straddles && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace engine
