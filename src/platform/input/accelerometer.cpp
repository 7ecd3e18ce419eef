#include "platform/input/accelerometer.h"

namespace engine {
namespace {

/// A held key tilts gently, so that a short press is a small step; letting go levels almost at once, so nothing
/// overshoots.
constexpr float kLeanPerSecond = 1.5f;
constexpr float kLevellingPerSecond = 12;
/// The jolt of a change of lean. Tilt hints wait for a sum of 40: two presses of a key.
constexpr float kJoltPerLean = 11;

float approach(float value, float target, float seconds) {
    const auto towards = [&](float goal, float rate) {
        return value + std::clamp(goal - value, -rate * seconds, rate * seconds);
    };
    const bool levels = value != 0 && value * target <= 0;
    return levels ? towards(0, kLevellingPerSecond) : towards(target, kLeanPerSecond);
}

}  // namespace

void Accelerometer::step() {
    for (owed_ += readingsPerSecond_; owed_ >= kFramesPerSecond; owed_ -= kFramesPerSecond) {
        const float step = 1 / static_cast<float>(readingsPerSecond_);
        lean_ = {approach(lean_.x, target_.x, step), approach(lean_.y, target_.y, step)};
        const Vec2 jolt = (lean_ - reported_) * kJoltPerLean;
        reported_ = lean_;
        tilted.emit({-lean_.y, -lean_.x, -std::sqrt(std::max(0.f, 1 - dot(lean_, lean_))), -jolt.y, -jolt.x});
    }
}

}  // namespace engine
