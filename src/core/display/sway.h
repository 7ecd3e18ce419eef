// The idle motion of a thing that waits to be touched or dragged.
#pragma once

#include "core/namespace.h"
#include "platform/display/node.h"

namespace lumka {

/// Rocks `node` about its anchor, `degrees` to each side and back once in each `period`, until the handle is
/// cancelled or the node is gone. It leaves the node's position, and so the spot that a finger aims at, alone.
inline Handle sway(Node& node, float degrees, Millis period, Millis delay = 0ms) {
    node.rotation = -degrees;
    return node.to({.rotation = degrees},
                   {.time = period, .delay = delay, .ease = easing::continuousLoop, .iterations = kForever});
}

}  // namespace lumka
