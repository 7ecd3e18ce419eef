// The 32 sound channels. Sounds last their true length on the engine's clock, with or without a speaker.
#pragma once

#include <array>
#include <optional>

#include "platform/audio/devices.h"
#include "platform/base/signal.h"

namespace engine {

/// Stands for the first free channel that is not reserved.
constexpr int kAnyChannel = 0;

struct PlayOptions {
    int channel = kAnyChannel;
    /// How often it repeats after the first time, or `kForever`.
    int loops = 0;
};

struct SoundEnd {
    SoundPtr sound;
    int channel = 0;
    /// False when it was stopped.
    bool completed = false;
};

class Audio : public Service<Audio> {
public:
    using EndListener = std::function<void(const SoundEnd&)>;

    /// Either may be null.
    Audio(Speaker* speaker, Microphone* microphone) : speaker_(speaker), microphone_(microphone) {}
    ~Audio() { stopAll(); }

    /// Gives the channel, or 0 when nothing plays: no sound, the channel asked for is busy, or none is free.
    /// A channel that was not asked for by number plays at full volume.
    int play(const SoundPtr& sound, PlayOptions options = {});
    /// `onEnd` runs in a later step, never inside the call that stops the sound. If `owner` goes first, it does
    /// not run, and a sound that loops for ever is stopped.
    int play(const SoundPtr& sound, PlayOptions options, const Owner& owner, EndListener onEnd = {});

    void stop(int channel);
    void stopAll();
    void pause(int channel) { setPaused(channel, true); }
    void resume(int channel) { setPaused(channel, false); }
    void setVolume(int channel, float volume);
    /// Keeps channels 1 to `count` for sounds that ask for them by number.
    void reserveChannels(int count) { reserved_ = count; }

    float volume(int channel) const;
    /// What is playing or paused there.
    SoundPtr soundOn(int channel) const;
    bool isActive(int channel) const { return soundOn(channel) != nullptr; }
    bool isPlaying(int channel) const { return isActive(channel) && !channels_[index(channel)].paused; }

    /// Silences the speaker while the app is suspended.
    void setSuspended(bool suspended);
    Microphone* microphone() const { return microphone_; }
    void step();

    /// Told of every sound as it starts, with its channel.
    Signal<void(const Sound&, int)> started;

private:
    struct Channel {
        SoundPtr sound;
        Millis remaining{};
        bool endless = false;
        bool paused = false;
        float volume = 1;
        std::optional<Lifetime> owner;
        EndListener onEnd;
    };
    struct Notice {
        Lifetime owner;
        EndListener listener;
        SoundEnd end;
    };

    static bool isChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }
    static std::size_t index(int channel) { return static_cast<std::size_t>(channel - 1); }
    int freeChannel() const;
    void setPaused(int channel, bool paused);
    void vacate(int channel, bool completed);

    Speaker* speaker_;
    Microphone* microphone_;
    int reserved_ = 0;
    std::array<Channel, kChannelCount> channels_;
    std::vector<Notice> notices_;
};

inline Audio& audio() { return Audio::instance(); }

}  // namespace engine
