// What a host supplies to make sound heard and to record it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"

namespace engine {

/// Channels are numbered from 1.
constexpr int kChannelCount = 32;
constexpr int kSampleRate = 44100;

/// Mirrors the engine's channels. It keeps no time and reports nothing: the engine's clock says when a sound ends.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void play(int channel, const SoundPtr& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setVolume(int channel, float volume) = 0;
};

/// Gives mono samples at `kSampleRate`.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// False when there is none to be had.
    virtual bool start() = 0;
    /// Appends what it has heard since the last call.
    virtual void read(std::vector<std::int16_t>& samples) = 0;
    virtual void stop() = 0;
};

}  // namespace engine
