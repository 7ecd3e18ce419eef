// When and how a tween runs.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/time.h"
#include "platform/motion/easing.h"

namespace engine {

using Callback = std::function<void()>;

struct Timing {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing ease = easing::linear;
    /// How often it runs from its start values, or `kForever`.
    int iterations = 1;
    /// A literal by which `Tweens::cancelTagged` finds it.
    std::string_view tag;
    /// Runs when the delay is over, just before the start values are read.
    Callback onStart;
    Callback onRepeat;
    Callback onComplete;
};

}  // namespace engine
