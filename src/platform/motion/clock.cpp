/*
 * Keeps timers in a list and fires those whose time has come, earliest due time first.
 */
#include "platform/motion/clock.h"

#include <algorithm>

namespace engine {

Handle Clock::schedule(const Owner& owner, Millis period, int times, Callback action) {
    Timer timer{{owner.lifetime(), times == 0}, now() + period, period, times, std::move(action)};
    return Handle{timers_.emplace_back(std::make_shared<Timer>(std::move(timer)))};
}

void Clock::fireTimers() {
    // A list of its own, since an action may schedule timers and so grow the other.
    std::vector<std::shared_ptr<Timer>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due),
                         [&](const auto& timer) { return hasCome(timer->due, now()); });
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (const auto& timer : due) {
        if (!timer->active()) continue;
        // Counted from the due time, not from now, so that a late timer keeps its rhythm.
        timer->due += timer->period;
        if (timer->timesLeft != kForever) timer->finished = --timer->timesLeft == 0;
        if (timer->action) timer->action();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active(); });
}

}  // namespace engine
