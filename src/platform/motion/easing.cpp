/*
 * Builds the families of curves from a few basic shapes: turning one round swaps its in and out
 * forms, and joining two halves gives the inOut and outIn forms. Easing is a plain function
 * pointer, so the lambdas here cannot capture anything.
 */
#include "platform/motion/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Dips below 0 before it rises: with an overshoot of 1.70158 it is about -0.1 at t = 0.42.
float back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float elastic(float t, float period) {
    // Keeps the ends exact. With a period of 0.3 the formula would give about -0.0005 at t = 0.
    if (t <= 0 || t >= 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * kTurn / period);
}

/// The curve that ends as `curve` begins.
float mirrored(Easing curve, float t) { return 1 - curve(1 - t); }

/// `curve` over the first half of the change, its mirror image over the second.
float thenMirrored(Easing curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float linear(float t) { return t; }
float continuousLoop(float t) { return (1 - std::cos(t * kTurn)) / 2; }

float inQuad(float t) { return t * t; }
float outQuad(float t) { return mirrored(inQuad, t); }
float inOutQuad(float t) { return thenMirrored(inQuad, t); }
// Slows towards the middle, then speeds up: 0.375 at t = 0.25 and 0.5 at t = 0.5.
float outInQuad(float t) { return thenMirrored(outQuad, t); }

float inBack(float t) { return back(t, kOvershoot); }
float outBack(float t) { return mirrored(inBack, t); }
float inOutBack(float t) {
    return thenMirrored([](float half) { return back(half, kOvershoot * 1.525f); }, t);
}
float outInBack(float t) { return thenMirrored(outBack, t); }

float inElastic(float t) { return elastic(t, kElasticPeriod); }
float outElastic(float t) { return mirrored(inElastic, t); }
float inOutElastic(float t) {
    return thenMirrored([](float half) { return elastic(half, kElasticPeriod * 1.5f); }, t);
}
float outInElastic(float t) { return thenMirrored(outElastic, t); }

float inBounce(float t) { return mirrored(outBounce, t); }
float outBounce(float t) {
    // Four arcs that meet at height 1. For t = 0.5, x is 1.375 and the second arc gives 0.015625 +
    // 0.75 = 0.765625.
    const float x = t * 2.75f;
    const auto arc = [x](float apex, float height) { return (x - apex) * (x - apex) + height; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
float inOutBounce(float t) { return thenMirrored(inBounce, t); }
float outInBounce(float t) { return thenMirrored(outBounce, t); }

}  // namespace engine::easing
