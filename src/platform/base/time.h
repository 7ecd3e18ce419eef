// Durations, and the fixed step in which the engine's time passes.
#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr int kFramesPerSecond = 30;
constexpr Millis kFrameTime{1000.0 / kFramesPerSecond};

/// A count of loops, repetitions or iterations that never runs out.
constexpr int kForever = -1;

/// Whether `moment` has come at `now`. A frame is no whole number of milliseconds, so sums of them are a hair off.
constexpr bool hasCome(Millis moment, Millis now) { return now + Millis{0.001} >= moment; }

}  // namespace engine
