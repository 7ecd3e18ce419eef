// Cuts a simple polygon, convex or not, into triangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace engine {

/// Indices into the outline, three for each triangle.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> outline);

bool insideOutline(std::span<const Vec2> outline, Vec2 point);

}  // namespace engine
