/*
 * Works out a skeleton's pose at one moment from keyframes. `Animation::apply` hands each kind of
 * timeline to `sample`, which finds the keys around the time, asks the earlier key's curve for the
 * share of the way and mixes the two values with the matching `between`. `Pose::blendTowards`
 * mixes two finished poses with the same overloads.
 */
#include "platform/skeleton/animation.h"

namespace engine {
namespace {

// Turns the shorter way round, as the remainder lies from -180 to 180: from 170 to -170 is a turn
// of 20, not of -340.
float between(float from, float to, float share) { return from + std::remainder(to - from, 360.f) * share; }
Vec2 between(Vec2 from, Vec2 to, float share) { return lerp(from, to, share); }
Color between(Color from, Color to, float share) { return lerp(from, to, share); }
// Names cannot be mixed, so the earlier key's name stays until the next key's time.
const std::string& between(const std::string& from, const std::string&, float) { return from; }

/// Calls `set(target, value)` for each timeline whose first key has come.
template <class Value, class Set>
void sample(const std::vector<Timeline<Value>>& timelines, float time, Set set) {
    for (const auto& [target, keys] : timelines) {
        // The first key later than `time`, so a key counts from its exact moment. `key` is then
        // not later than `time` while `next` is, which keeps the divisor below above 0 even when
        // keys share a time.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline<Value>::Key::time);
        if (next == keys.begin()) continue;
        const auto& key = *std::prev(next);
        if (next == keys.end()) {
            set(target, key.value);
        } else {
            set(target, between(key.value, next->value, key.curve((time - key.time) / (next->time - key.time))));
        }
    }
}

}  // namespace

// `other` needs at least as many bones and slots as this pose.
void Pose::blendTowards(const Pose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose &from = bones[i], &to = other.bones[i];
        bones[i] = {between(from.position, to.position, share), between(from.rotation, to.rotation, share),
                    between(from.scale, to.scale, share)};
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {other.slots[i].attachment, between(slots[i].color, other.slots[i].color, share)};
    }
}

float Curve::operator()(float time) const {
    if (stepped) return 0;
    if (!handles) return time;
    const auto pointAt = [this](float t) {
        const float rest = 1 - t;
        return (*handles)[0] * (3 * rest * rest * t) + (*handles)[1] * (3 * rest * t * t) + Vec2{1, 1} * (t * t * t);
    };
    // x is the share of time and y that of the value, so t is searched for by its x. This relies
    // on x rising with t; 14 halvings narrow t to 1/16384.
    float low = 0, high = 1;
    constexpr int kHalvings = 14;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x < time ? low : high) = middle;
    }
    return pointAt(low).y;
}

void Animation::apply(float time, const Pose& setup, Pose& pose) const {
    // Turns and moves add to the setup pose and scales multiply it, so a setup of 30 degrees and a
    // key of 15 give 45. Colours and attachments replace it.
    sample(rotations, time,
           [&](std::size_t i, float turn) { pose.bones[i].rotation = setup.bones[i].rotation + turn; });
    sample(translations, time,
           [&](std::size_t i, Vec2 move) { pose.bones[i].position = setup.bones[i].position + move; });
    sample(scales, time, [&](std::size_t i, Vec2 factor) {
        pose.bones[i].scale = {setup.bones[i].scale.x * factor.x, setup.bones[i].scale.y * factor.y};
    });
    sample(colors, time, [&](std::size_t i, Color color) { pose.slots[i].color = color; });
    sample(attachments, time, [&](std::size_t i, const std::string& name) { pose.slots[i].attachment = name; });
}

}  // namespace engine
