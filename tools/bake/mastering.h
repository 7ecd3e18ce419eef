// The last steps of every sound: resampled, trimmed, levelled and encoded.
#pragma once

#include "bake/sourcetext.h"

namespace bake {

struct Mastering {
    int channels = 1;
    /// Relative to the loudness that all sounds share.
    float gain = 1;
    /// For sox, before anything else.
    Words effects;
};

/// `input` is a sound file, or "-n" when the effects make the sound. Throws when it turns out silent.
void master(Workshop& workshop, const std::string& input, const std::string& output, const Mastering& how);

}  // namespace bake
