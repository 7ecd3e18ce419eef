#include "platform/input/accelerometer.h"

namespace engine {
namespace {

/// A held key tilts fully in half a second.
constexpr float kLeanPerSecond = 2;
/// The jolt of a change of lean. Tilt hints wait for a sum of 40: two presses of a key.
constexpr float kJoltPerLean = 11;

float approach(float value, float target, float step) { return value + std::clamp(target - value, -step, step); }

}  // namespace

void Accelerometer::step() {
    for (owed_ += readingsPerSecond_; owed_ >= kFramesPerSecond; owed_ -= kFramesPerSecond) {
        const float step = kLeanPerSecond / static_cast<float>(readingsPerSecond_);
        lean_ = {approach(lean_.x, target_.x, step), approach(lean_.y, target_.y, step)};
        const Vec2 jolt = (lean_ - reported_) * kJoltPerLean;
        reported_ = lean_;
        tilted.emit({-lean_.y, -lean_.x, -std::sqrt(std::max(0.f, 1 - dot(lean_, lean_))), -jolt.y, -jolt.x});
    }
}

}  // namespace engine
