// The desktop's speaker and microphone.
#pragma once

#include <array>
#include <map>

#include "platform/audio/devices.h"

struct Mix_Chunk;

namespace engine {

class SdlSpeaker final : public Speaker {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<SdlSpeaker> open();
    ~SdlSpeaker() override;

    void play(int channel, const SoundPtr& sound, int loops) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setVolume(int channel, float volume) override;

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    SdlSpeaker() = default;
    Samples decode(const SoundPtr& sound);

    /// Short sounds stay decoded for as long as the app holds them; music only while it plays.
    std::map<std::weak_ptr<const Sound>, Samples, std::owner_less<>> effects_;
    std::array<Samples, kChannelCount + 1> playing_;
};

class SdlMicrophone final : public Microphone {
public:
    ~SdlMicrophone() override { stop(); }

    bool start() override;
    void read(std::vector<std::int16_t>& samples) override;
    void stop() override;

private:
    std::uint32_t device_ = 0;
};

}  // namespace engine
