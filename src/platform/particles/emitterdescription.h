// What a particle emitter's JSON file says.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/storage/path.h"

namespace engine {

class Texture;

/// The keys are the fields' names. Times are in seconds, and a `Range` is a number or [least, most].
struct EmitterDescription {
    struct Range {
        float least = 0;
        float most = 0;
    };

    /// Nothing, and a broken file reported, when it cannot be read.
    static std::optional<EmitterDescription> load(const Path& file);

    /// The key "textureFileName". A name without a folder lies beside the description.
    std::shared_ptr<Texture> texture;
    /// How many it emits over its duration; when it has none, over one lifespan.
    int maxParticles = 20;
    /// Negative is until it is stopped.
    float duration = -1;
    Range lifespan{1, 1};
    /// [x, y]: how far from the emitter a particle may be born.
    Vec2 spread;
    Range angle{0, 360};
    Range speed;
    /// [x, y] in units a second squared.
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second, compounded.
    float drag = 0;
    Range startSize{32, 32};
    Range finishSize{32, 32};
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Each particle takes one of these "#rrggbb".
    std::vector<Color> colors{kWhite};
    /// The last share of its life, over which a particle fades.
    float fadeOut = 0.3f;
    bool additive = false;
};

}  // namespace engine
