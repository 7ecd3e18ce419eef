/*
 * Runs animations on numbered tracks and turns them into one pose and a queue of notices. `set`
 * and `add` start or queue entries, `advance` moves the clocks, ends fades and starts what is due,
 * and `apply` builds the pose from the clocks without changing them. Entries and mixes hold plain
 * pointers, so the animations must outlive this object.
 */
#include "platform/skeleton/animationstate.h"

namespace engine {

Seconds AnimationState::mixBetween(const Animation* from, const Animation* to) const {
    const auto found = mixes_.find({from, to});
    return found == mixes_.end() ? Seconds{} : found->second;
}

// `entry` is a copy because `advance` passes the front of the queue and pops it afterwards.
void AnimationState::begin(int index, Entry entry) {
    const auto [found, isNew] = tracks_.try_emplace(index, Track{entry});
    if (Track& track = found->second; !isNew) {
        // The old animation's name and mix must be read before `current` is overwritten. A fade
        // still under way is dropped: only the animation replaced now fades out.
        notices_.push_back({AnimationPhase::End, index, track.current.animation->name});
        track.mix = mixBetween(track.current.animation, entry.animation);
        track.fading = track.mix > 0s ? std::optional{track.current} : std::nullopt;
        track.current = entry;
    }
    notices_.push_back({AnimationPhase::Start, index, entry.animation->name});
}

void AnimationState::set(int track, const Animation& animation, bool loop) {
    begin(track, {&animation, loop});
    tracks_.at(track).queue.clear();
}

void AnimationState::add(int index, const Animation& animation, bool loop, Seconds delay) {
    const auto found = tracks_.find(index);
    if (found == tracks_.end()) return set(index, animation, loop);
    Track& track = found->second;
    const Animation* before = (track.queue.empty() ? track.current : track.queue.back()).animation;
    // With 2 s before it and a mix of 0.2 s, a delay of 0 becomes 1.8 s and one of -0.5 s becomes
    // 1.3 s.
    if (delay <= 0s) delay += Seconds{before->duration} - mixBetween(before, &animation);
    track.queue.push_back({&animation, loop, delay});
}

const Animation* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.animation;
}

void AnimationState::advance(Seconds time) {
    for (auto& [index, track] : tracks_) {
        const Seconds before = track.current.time;
        track.current.time += time;
        noteProgress(index, track.current, before);
        if (track.fading) track.fading->time += time;
        if (track.current.time >= track.mix) track.fading.reset();
        // The delay is compared with the running entry's clock, which loops do not set back. At
        // most one queued entry starts per call, with its own clock at 0. `begin` finds the track
        // already there, so the map does not change under this loop.
        if (!track.queue.empty() && hasCome(track.queue.front().delay, track.current.time)) {
            begin(index, track.queue.front());
            track.queue.pop_front();
        }
    }
}

void AnimationState::noteProgress(int index, Entry& entry, Seconds before) {
    const Animation& animation = *entry.animation;
    const Seconds duration{animation.duration};
    // True for moments reached in this step. A fresh entry also gets those that had come at its
    // start, such as an event at 0.
    const auto passed = [&](Seconds moment) {
        return (entry.fresh || !hasCome(moment, before)) && hasCome(moment, entry.time);
    };
    // A loop shorter than a frame would end several times in each.
    const bool repeats = entry.loop && duration >= kFrameTime;
    // Looks one loop beyond the clock's own; `passed` drops what has not come. With a duration of
    // 1 s and a step from 0.9 to 1.1 s, loop 0 gives Complete with count 1, then loop 1 gives an
    // event keyed at 0.05 s, also with count 1.
    const int lastLoop = repeats ? static_cast<int>(entry.time / duration) + 1 : 0;
    for (int loop = repeats ? static_cast<int>(before / duration) : 0; loop <= lastLoop; ++loop) {
        for (const KeyedEvent& event : animation.events) {
            if (passed(duration * loop + Seconds{event.time})) {
                notices_.push_back({AnimationPhase::AnimationEvent, index, animation.name, loop, event});
            }
        }
        if (passed(duration * (loop + 1)))
            notices_.push_back({AnimationPhase::Complete, index, animation.name, loop + 1});
    }
    entry.fresh = false;
}

void AnimationState::Entry::apply(const Pose& setup, Pose& pose) const {
    // A looping clock of 2.5 s over 1 s reads the keys at 0.5 s. A duration of 0 must not reach
    // `fmod`, which would give NaN.
    const double seconds =
        loop && animation->duration > 0 ? std::fmod(time.count(), animation->duration) : time.count();
    animation->apply(static_cast<float>(seconds), setup, pose);
}

void AnimationState::apply(const Pose& setup, Pose& pose) const {
    pose = setup;
    for (const auto& [index, track] : tracks_) {
        if (!track.fading) {
            track.current.apply(setup, pose);
            continue;
        }
        // Both animations start from what the lower tracks left, so a bone that only one of them
        // moves fades to or from that pose. `fading` is only set with a mix above 0, so the share
        // is defined: 0.05 s into 0.2 s is 0.25.
        Pose coming = pose;
        track.current.apply(setup, coming);
        track.fading->apply(setup, pose);
        pose.blendTowards(coming, static_cast<float>(track.current.time / track.mix));
    }
}

std::optional<AnimationNotice> AnimationState::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    AnimationNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

}  // namespace engine
