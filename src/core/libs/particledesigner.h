// Particle effects.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/particles/emitter.h"

namespace lumka {

/// It starts emitting at once. A file that cannot be read gives one that never does.
inline Ref<Emitter> newEmitter(Group& parent, const Path& file, Vec2 position = {}) {
    return parent.addAt<Emitter>(position, file);
}

/// The stars that celebrate a success. They remove themselves.
inline Ref<Emitter> burstStars(Group& parent, Vec2 position) {
    const auto stars = newEmitter(parent, "resource/particles/stars.json", position);
    stars->removeWhenSpent();
    return stars;
}

}  // namespace lumka
