// Finds the slot that a dropped piece belongs to.
#pragma once

#include <optional>

#include "core/namespace.h"
#include "platform/base/geometry.h"

namespace lumka {

/// The element of `slots` that is nearest to `point` and nearer than `reach`, or null. `placeOf` gives a slot's
/// position, or nothing for one that is not free.
template <class Slots, class PlaceOf>
auto* nearestFreeSlot(Slots& slots, Vec2 point, float reach, PlaceOf placeOf) {
    decltype(&*slots.begin()) nearest = nullptr;
    for (auto& slot : slots) {
        const std::optional<Vec2> place = placeOf(slot);
        if (!place || distance(*place, point) >= reach) continue;
        reach = distance(*place, point);
        nearest = &slot;
    }
    return nearest;
}

}  // namespace lumka
