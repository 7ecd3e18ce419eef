// A seeded child, who taps, drags and tilts at random, plays spells of a game as its player would, and leaves at any
// moment.
#pragma once

#include "drive/places.h"

namespace drive {

/// Starts the app again whenever the child has wandered off. Throws when a file turns out to be missing.
void soak(const Place& place, Millis length, std::uint64_t seed);

}  // namespace drive
