// A sheep of the counting game, which trots to the right and can jump.
#pragma once

#include "core/display/spineobject.h"

namespace lumka {

struct Sheep {
    enum class State { Walking, Jumping, Crash };

    Ref<SpineObject> node;
    State pState = State::Walking;
    /// It jumps by itself at the fence.
    bool pAutoPilot = false;
    /// The tap hint rides on it.
    bool pHasInstructions = false;
    /// Its coins are still to be paid.
    bool pRich = true;
};

}  // namespace lumka
