/*
 * Turns pictures, fills and strokes into coloured triangles in target pixels, grouped into batches
 * of one material. A draw call premultiplies its colour, lets `trace` transform the outline into
 * `corners_` and reject what cannot be seen, picks a batch with `useMaterial` and adds triangles.
 * `corners_` is scratch space that the next `trace` overwrites. Mitres have to be computed before
 * a corner is shifted, and a batch has to be open before `triangle` is called. Soft edges are
 * bands of triangles whose colour runs out to clear.
 */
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

// With y growing downwards, a step to the right, (1, 0), gives (0, -1), which points up.
Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).normalized();
    return {along.y, -along.x};
}

std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {box.at({0, 0}), box.at({1, 0}), box.at({1, 1}), box.at({0, 1})};
}

// The four turns must go the same way, in either direction, so a mirrored picture passes. A
// crossed outline or a straight corner does not.
bool isConvex(const std::array<Vec2, 4>& corners) {
    int left = 0, right = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 here = corners[i], next = corners[(i + 1) % 4], after = corners[(i + 2) % 4];
        const float turn = cross(next - here, after - next);
        left += turn < 0;
        right += turn > 0;
    }
    return left == 4 || right == 4;
}

/// Where a point (s, t) of the unit square falls on the four corners: the projective map that takes the square's
/// corners to them when they make a convex outline, else the bilinear one.
class SquareToCorners {
public:
    explicit SquareToCorners(const std::array<Vec2, 4>& p) : p_(p), projective_(isConvex(p)) {
        if (!projective_) return;
        // `bend` is zero for a parallelogram, which leaves g and h at 0 and the map affine.
        // Convexity keeps `det` from being zero, since the outline turns at p[2].
        const Vec2 across = p[1] - p[2], down = p[3] - p[2], bend = p[0] - p[1] + p[2] - p[3];
        const float det = cross(across, down);
        g_ = cross(bend, down) / det;
        h_ = cross(across, bend) / det;
        a_ = p[1] - p[0] + p[1] * g_;
        b_ = p[3] - p[0] + p[3] * h_;
    }

    Vec2 operator()(float s, float t) const {
        if (!projective_) return lerp(lerp(p_[0], p_[1], s), lerp(p_[3], p_[2], s), t);
        return (a_ * s + b_ * t + p_[0]) / (g_ * s + h_ * t + 1);
    }

private:
    std::array<Vec2, 4> p_;
    bool projective_;
    float g_ = 0, h_ = 0;
    Vec2 a_, b_;
};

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
    // The trimmed part keeps its place: if only the middle half of a texture shows, an area from 0
    // to 100 shrinks to 25 to 75.
    const Bounds shownArea = Affine::mapping(uv, area) * shownUv;
    if (!trace(cornersOf(shownArea), state.transform, kFeather)) return;
    const bool upright = state.transform.b == 0 && state.transform.c == 0;
    Material material = state.material;
    // Both spare a software renderer most of its work on a background, and are not worth a batch for anything small.
    if (const Bounds onTarget = state.transform * area; upright && onTarget.width() >= target_.width / 2) {
        material.solid = color.a == 255 && material.maskCount == 0 && material.blend == BlendMode::Normal;
        // One texel falls on one pixel only if the whole texture is drawn at its own size from a
        // whole pixel; starting at 10.5 does not qualify.
        material.pixelExact = uv == kWholeTexture && onTarget.size() == texture.size() &&
                              onTarget.xMin == std::round(onTarget.xMin) && onTarget.yMin == std::round(onTarget.yMin);
    }
    useMaterial(texture, material);
    const auto uvs = cornersOf(shownUv);
    for (std::size_t i = 0; i < uvs.size(); ++i) corners_[i].uv = uvs[i];

    // Upright edges need no softening, and pictures that touch would show a seam.
    if (!upright) return fillCorners({}, color);
    // No mitres are computed on this path, so the corners may only be used unshifted.
    const auto corner = [&](std::size_t i) { return corners_[i].shifted(0, color); };
    triangle(corner(0), corner(1), corner(2));
    triangle(corner(0), corner(2), corner(3));
}

void Canvas::distortedImage(Texture& texture, const Bounds& uv, const std::array<Vec2, 4>& corners, Color tint,
                            const DrawState& state) {
    const Pixel color = premultiplied(tint, state.alpha);
    if (color == kClear) return;
    // Cells small enough that the straight edges of each triangle do not show the curve of the mapping.
    constexpr int kCells = 8;
    const SquareToCorners map{corners};
    const auto fraction = [](int step) { return static_cast<float>(step) / kCells; };
    // The outline, clockwise from the top left, kCells points to a side.
    std::vector<Vec2> outline;
    std::vector<Vec2> outlineUv;
    // A side leaves out its last point, which the next side begins with, so the outline has 4 * 8
    // = 32 points.
    const auto walk = [&](std::array<int, 2> from, std::array<int, 2> along) {
        for (int k = 0; k < kCells; ++k) {
            const int i = from[0] + along[0] * k, j = from[1] + along[1] * k;
            outline.push_back(map(fraction(i), fraction(j)));
            outlineUv.push_back(uv.at({fraction(i), fraction(j)}));
        }
    };
    walk({0, 0}, {1, 0});
    walk({kCells, 0}, {0, 1});
    walk({kCells, kCells}, {-1, 0});
    walk({0, kCells}, {0, -1});
    if (!trace(outline, state.transform, kFeather)) return;
    useMaterial(texture, state.material);
    for (std::size_t k = 0; k < corners_.size(); ++k) corners_[k].uv = outlineUv[k];
    const float outward = prepareSoftEdge();

    // Points on the outline are its corners, drawn half a pixel in for the soft edge around them.
    const auto vertex = [&](int i, int j) -> Vertex {
        // Gives the place of a grid point in `outline`: (5, 0) is 5, (8, 3) is 11, (5, 8) is 19
        // and (0, 3) is 29. The top row is tested first, so (0, 0) is 0 and not 32, which is past
        // the end.
        const auto onOutline = [&]() -> std::optional<int> {
            if (j == 0) return i;
            if (i == kCells) return kCells + j;
            if (j == kCells) return 3 * kCells - i;
            if (i == 0) return 4 * kCells - j;
            return std::nullopt;
        }();
        if (onOutline) return corners_[static_cast<std::size_t>(*onOutline)].shifted(-outward, color);
        return {state.transform * map(fraction(i), fraction(j)), uv.at({fraction(i), fraction(j)}), color};
    };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            triangle(vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1));
            triangle(vertex(i, j), vertex(i + 1, j + 1), vertex(i, j + 1));
        }
    }
    band({-outward, color}, {outward, kClear}, true);
}

void Canvas::fill(std::span<const Vec2> outline, std::span<const std::uint32_t> triangles, Color color,
                  const DrawState& state) {
    const Pixel paint = premultiplied(color, state.alpha);
    if (paint == kClear || outline.size() < 3 || !trace(outline, state.transform, kFeather)) return;
    useMaterial(*textures().white(), state.material);
    fillCorners(triangles, paint);
}

void Canvas::stroke(std::span<const Vec2> points, bool closed, float width, Color color, const DrawState& state) {
    // The root of the determinant is a mean scale: stretching by 4 and 1 widens a line twofold in
    // both directions.
    const float pixels = width * std::sqrt(std::abs(state.transform.determinant()));
    // A hair line is drawn one pixel wide, and fainter for it.
    const Pixel paint = premultiplied(color, state.alpha * std::min(pixels, 1.f));
    // For a line of a pixel or more, half the width and the feather, at the longest mitre of 2,
    // reach pixels + 1 beyond the points: for 6 pixels, 2 * 3.5 = 7.
    if (paint == kClear || points.size() < 2 || !trace(points, state.transform, pixels + 1)) return;
    useMaterial(*textures().white(), state.material);
    computeMitres(closed);
    // For 6 pixels, the core ends at 2.5 and the edge at 3.5, so half the colour is left at 3. A
    // hair line has no core, only two slopes one pixel wide.
    const float core = std::max(pixels / 2 - kFeather, 0.f);
    const float edge = core + 2 * kFeather;
    band({-edge, kClear}, {-core, paint}, closed);
    band({-core, paint}, {core, paint}, closed);
    band({core, paint}, {edge, kClear}, closed);
}

// `points` must not be empty, which the callers see to. The corners come out in the order of the
// points, so texture coordinates and triangle indices still match.
bool Canvas::trace(std::span<const Vec2> points, const Affine& transform, float margin) {
    corners_.clear();
    Bounds reach = Bounds::around(transform * points.front(), {});
    for (const Vec2 point : points) reach = reach.including(corners_.emplace_back(Corner{transform * point}).position);
    constexpr float kSpeck = 0.25f;
    // Width and height are added, not multiplied, so a level line with no height still counts.
    return reach.width() + reach.height() >= kSpeck && reach.xMax > -margin && reach.yMax > -margin &&
           reach.xMin < target_.width + margin && reach.yMin < target_.height + margin;
}

void Canvas::computeMitres(bool closed) {
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 here = corners_[i].position;
        // An open line has no neighbour beyond its ends; the zero vector leaves the one real edge
        // to decide.
        const Vec2 before = closed || i > 0 ? leftOf(corners_[(i + count - 1) % count].position, here) : Vec2{};
        const Vec2 after = closed || i + 1 < count ? leftOf(here, corners_[(i + 1) % count].position) : Vec2{};
        const Vec2 direction = (before + after).normalized();
        constexpr float kLongestMitre = 2;
        // Dividing by the cosine keeps the full distance to both edges: at a right angle it is
        // 0.71 and the mitre 1.41 long. The floor of 1/2 stops sharp corners at 2.
        corners_[i].mitre = direction / std::max({dot(direction, before), dot(direction, after), 1 / kLongestMitre});
    }
}

float Canvas::prepareSoftEdge() {
    computeMitres(true);
    float area = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 origin = corners_.front().position;
        // Sums to twice the signed area, measured from a corner to keep the numbers small. It is
        // positive for an outline that runs clockwise on screen, whose mitres point outward;
        // otherwise the sign turns the offset round.
        area += cross(corners_[i].position - origin, corners_[(i + 1) % corners_.size()].position - origin);
    }
    return std::copysign(kFeather, area);
}

void Canvas::fillCorners(std::span<const std::uint32_t> triangles, Pixel color) {
    const float outward = prepareSoftEdge();
    const auto inner = [&](std::size_t i) { return corners_[i].shifted(-outward, color); };
    if (triangles.empty()) {
        for (std::size_t i = 2; i < corners_.size(); ++i) triangle(inner(0), inner(i - 1), inner(i));
    }
    // Written with i + 2 so that an empty list does not wrap below zero and an incomplete last
    // triple is left out.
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
    // Only the latest batch is compared, since joining an older one would change the order of
    // drawing.
    if (batches_.empty() || batches_.back().material != material) batches_.push_back({material});
}

void Canvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().vertexCount += 3;
}

}  // namespace engine
