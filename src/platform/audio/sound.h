// A sound file that is known to be playable, and how long it lasts.
#pragma once

#include <memory>
#include <string>

#include "platform/base/time.h"
#include "platform/storage/path.h"

namespace engine {

struct Sound {
    /// As it was asked for.
    std::string name;
    /// Where it lies on disk.
    std::string location;
    Millis duration;
};

/// Null stands for a sound that could not be loaded, and plays nothing.
using SoundPtr = std::shared_ptr<const Sound>;

/// Reads only the header: the speaker decodes a sound when it is first played.
SoundPtr loadSound(const Path& file);

}  // namespace engine
