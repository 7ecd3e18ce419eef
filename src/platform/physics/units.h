// Between the display's units and Box2D's metres.
#pragma once

#include <box2d/b2_math.h>

#include "platform/base/geometry.h"

namespace engine {

constexpr float kUnitsPerMetre = 30;

inline b2Vec2 toMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
inline Vec2 toUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kUnitsPerMetre; }

}  // namespace engine
