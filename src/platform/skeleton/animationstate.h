// Which animations play on which tracks, what is queued behind them, and how one fades into the next.
#pragma once

#include <deque>
#include <map>

#include "platform/base/time.h"
#include "platform/skeleton/animation.h"

namespace engine {

enum class AnimationPhase {
    Start,
    /// It was replaced.
    End,
    /// It finished a loop or its single run.
    Complete,
    /// It passed a keyed event.
    AnimationEvent,
};

struct AnimationNotice {
    AnimationPhase phase;
    int trackIndex;
    std::string animationName;
    int loopCount = 0;
    /// For `AnimationEvent`.
    KeyedEvent data;
};

class AnimationState {
public:
    void setMix(const Animation& from, const Animation& to, Seconds duration) { mixes_[{&from, &to}] = duration; }

    /// Plays it now and drops the track's queue.
    void set(int track, const Animation& animation, bool loop);
    /// Plays it `delay` after the one before it has started. A delay of 0 or less counts from the moment
    /// when that one must begin to fade into this one to be gone at its own end.
    void add(int track, const Animation& animation, bool loop, Seconds delay);
    const Animation* current(int track) const;

    void advance(Seconds time);
    /// Lays the tracks over the setup pose, the lowest first.
    void apply(const Pose& setup, Pose& pose) const;

    /// The oldest of what has happened and has not been taken yet.
    std::optional<AnimationNotice> takeNotice();

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        Seconds delay{};
        Seconds time{};
        bool fresh = true;

        void apply(const Pose& setup, Pose& pose) const;
    };
    struct Track {
        Entry current;
        std::optional<Entry> fading;
        Seconds mix{};
        std::deque<Entry> queue;
    };

    Seconds mixBetween(const Animation* from, const Animation* to) const;
    void begin(int index, Entry entry);
    void noteProgress(int index, Entry& entry, Seconds before);

    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, Seconds> mixes_;
    std::deque<AnimationNotice> notices_;
};

}  // namespace engine
