/*
 * Writes eased values straight into the floats that its tweens point at, once per step. A tween
 * reads its start values when its delay is over and then runs its iterations. The pointers are
 * raw, so the floats must live as long as the tween is active.
 */
#include "platform/motion/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/clock.h"

namespace engine {

Handle Tweens::start(const Owner& owner, std::vector<Track> tracks, Timing timing) {
    const Millis begins = gameClock().now() + timing.delay;
    Tween tween{{owner.lifetime()}, std::move(tracks), std::move(timing), begins};
    return Handle{tweens_.emplace_back(std::make_shared<Tween>(std::move(tween)))};
}

void Tweens::cancel(const Owner& owner) {
    cancelIf([&](const Tween& tween) { return tween.owner == owner.lifetime(); });
}

void Tweens::cancelTagged(std::string_view tag) {
    cancelIf([&](const Tween& tween) { return tween.timing.tag == tag; });
}

void Tweens::cancelAllExcept(std::string_view sparedTag) {
    cancelIf([&](const Tween& tween) { return tween.timing.tag != sparedTag; });
}

void Tweens::cancelIf(const std::function<bool(const Tween&)>& matches) {
    // Only marked, since a callback may cancel while step walks the list; step removes them at its
    // end.
    for (const auto& tween : tweens_) tween->finished |= matches(*tween);
}

void Tweens::step() {
    // By index: callbacks append tweens, which wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) advance(*tweens_[i], gameClock().now());
    std::erase_if(tweens_, [](const auto& tween) { return !tween->active(); });
}

void Tweens::advance(Tween& tween, Millis now) {
    if (!tween.active() || !hasCome(tween.begins, now)) return;
    const Timing& timing = tween.timing;
    if (!tween.started) {
        tween.started = true;
        if (timing.onStart) timing.onStart();
        // onStart may have cancelled this very tween.
        if (!tween.active()) return;
        for (Track& track : tween.tracks) track.start = *track.value;
    }

    // A time of 0 is over at once, so the division below is never by 0.
    const bool over = hasCome(tween.begins + timing.time, now);
    const float time = over ? 1 : static_cast<float>(std::max(0.0, (now - tween.begins) / timing.time));
    const float way = timing.ease(time);
    for (const Track& track : tween.tracks) *track.value = std::lerp(track.start, track.target, way);
    if (!over) return;

    // Adding the time instead of taking now keeps repeats from drifting, and the delay is not
    // repeated.
    tween.begins += timing.time;
    // Set before the callback, so that a cancel from onRepeat is not overwritten.
    tween.finished = timing.iterations != kForever && ++tween.iterationsDone >= timing.iterations;
    if (const Callback& callback = tween.finished ? timing.onComplete : timing.onRepeat) callback();
}

}  // namespace engine
