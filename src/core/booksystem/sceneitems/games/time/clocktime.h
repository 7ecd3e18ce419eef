// The times that the clock game asks about.
#pragma once

#include <string>
#include <vector>

#include "core/namespace.h"
#include "platform/base/random.h"

namespace lumka {

struct ClockTime {
    /// From 1 to 12.
    int hour = 12;
    int minutes = 0;

    /// Twelve o'clock is a full turn, so that the hand is seen to move.
    float hourHandAngle() const { return static_cast<float>(30 * hour) + static_cast<float>(minutes) / 2; }
    float minuteHandAngle() const { return static_cast<float>(6 * minutes); }
    bool operator==(const ClockTime&) const = default;
};

/// As "03:05".
std::string timeTableToString(ClockTime time);

/// The minute step of each round: whole hours in the first three, quarters in the next three, then five-minute marks.
inline const std::vector<int> kClockLevels{60, 60, 60, 15, 15, 15, 5, 5, 5};

/// Draws a time on the round's step of `levels` (later rounds take the last) that is not in `used`, and adds it
/// there. When none is left, all but the last two are forgotten.
ClockTime createHour(int round, std::vector<ClockTime>& used, Random& random,
                     const std::vector<int>& levels = kClockLevels);

}  // namespace lumka
