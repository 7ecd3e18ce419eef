// Turns pictures and shapes into batches of triangles with soft edges, ready for the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

namespace engine {

class Texture;

/// All that triangles must have in common to be drawn by one call.
struct Material {
    static constexpr std::size_t kMostMasks = 3;

    struct Mask {
        Texture* texture = nullptr;
        Affine pixelToUv;
        bool operator==(const Mask&) const = default;
    };

    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    float brightness = 0;
    /// Nothing but the texture itself can let what lies below show through.
    bool solid = false;
    /// Each texel falls on exactly one pixel.
    bool pixelExact = false;
    std::size_t maskCount = 0;
    std::array<Mask, kMostMasks> masks;

    bool operator==(const Material&) const = default;
};

/// What a node inherits from the groups around it.
struct DrawState {
    /// From the node's coordinates to the target's pixels.
    Affine transform;
    float alpha = 1;
    Material material;
};

/// The whole of a texture.
constexpr Bounds kWholeTexture{0, 0, 1, 1};

class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        Material material;
        int vertexCount = 0;
    };

    /// Forgets what was drawn and keeps the memory.
    void begin(Size targetPixels, float pixelsPerUnit);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void image(Texture& texture, const Bounds& uv, const Bounds& area, Color tint, const DrawState& state);
    /// Stretches the picture over four corners, from the top left clockwise. A convex outline is seen in
    /// perspective, as a rectangle turned in space would be; any other is stretched evenly.
    void distortedImage(Texture& texture, const Bounds& uv, const std::array<Vec2, 4>& corners, Color tint,
                        const DrawState& state);
    /// `triangles` indexes the outline, three at a time; a convex outline needs none.
    void fill(std::span<const Vec2> outline, std::span<const std::uint32_t> triangles, Color color,
              const DrawState& state);
    void stroke(std::span<const Vec2> points, bool closed, float width, Color color, const DrawState& state);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// A point of an outline in pixels, with the offset that moves both of its edges one pixel sideways.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec2 mitre;

        Vertex shifted(float pixels, Pixel color) const { return {position + mitre * pixels, uv, color}; }
    };
    /// A line that runs along the outline.
    struct Rail {
        float offset;
        Pixel color;
    };

    /// Sets `corners_`; false when they lie further than `margin` pixels outside the target.
    bool trace(std::span<const Vec2> points, const Affine& transform, float margin);
    void computeMitres(bool closed);
    /// Computes the mitres of the closed outline, and gives the offset that leads half a pixel out of it.
    float prepareSoftEdge();
    void fillCorners(std::span<const std::uint32_t> triangles, Pixel color);
    void band(Rail from, Rail to, bool closed);
    void useMaterial(Texture& texture, Material material);
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c);

    Size target_;
    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Corner> corners_;
};

}  // namespace engine
