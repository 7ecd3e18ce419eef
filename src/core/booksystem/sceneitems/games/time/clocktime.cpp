/*
 * Draws times that have not been asked yet by listing all those left on the round's step and
 * picking one, and writes times as text.
 */
#include "core/booksystem/sceneitems/games/time/clocktime.h"

#include <algorithm>

namespace lumka {
namespace {

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string timeTableToString(ClockTime time) { return twoDigits(time.hour) + ":" + twoDigits(time.minutes); }

ClockTime createHour(int round, std::vector<ClockTime>& used, Random& random, const std::vector<int>& levels) {
    // Rounds count from 1. With nine levels, round 12 takes the ninth; `levels` must not be empty.
    const int step = levels[std::clamp(static_cast<std::size_t>(round), std::size_t{1}, levels.size()) - 1];
    std::vector<ClockTime> unused;
    for (int hour = 1; hour <= 12; ++hour) {
        for (int minutes = 0; minutes < 60; minutes += step) {
            if (std::ranges::count(used, ClockTime{hour, minutes}) == 0) unused.push_back({hour, minutes});
        }
    }
    if (!unused.empty()) return used.emplace_back(random.pick(unused));
    // Those two may be on this round's other buttons.
    used.erase(used.begin(), used.end() - 2);
    // Even whole hours give twelve times, so forgetting all but two leaves some to pick and the
    // second call succeeds.
    return createHour(round, used, random, levels);
}

}  // namespace lumka
