// What the drive's heap holds, counted by its own operator new, which only the drive program has, not the tests.
#pragma once

#include <cstddef>

namespace drive {

/// The bytes that `new` holds, from which a peak is measured; 0 under the sanitizers, which count them their way.
std::size_t startPeak();
/// The most that `new` has held at once since `startPeak`.
std::size_t peakHeld();

}  // namespace drive
