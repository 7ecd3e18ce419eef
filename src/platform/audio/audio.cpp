/*
 * Runs sounds on numbered channels by counting their time down in each step, and passes each
 * change to the speaker if there is one. A channel is busy as long as it holds a sound. Vacating
 * it frees it and queues a notice of the end, which a step delivers after it has gone through the
 * channels.
 */
#include "platform/audio/audio.h"

#include <utility>

namespace engine {

int Audio::freeChannel() const {
    // With 4 reserved the search begins at 5. The 0 for none free is no valid channel, so play
    // refuses it.
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return 0;
}

int Audio::play(const SoundPtr& sound, PlayOptions options) {
    const int number = options.channel == kAnyChannel ? freeChannel() : options.channel;
    if (!sound || !isChannel(number) || isActive(number)) return 0;
    // Keeps the volume set for an earlier sound from carrying over; a channel asked for by number
    // keeps its own.
    if (options.channel == kAnyChannel) setVolume(number, 1);
    Channel& channel = channels_[index(number)];
    channel.sound = sound;
    channel.endless = options.loops < 0;
    // A sound of 1000 ms with 2 loops lasts 3000 ms. For an endless one the result means nothing,
    // and step does not read it.
    channel.remaining = sound->duration * (options.loops + 1.0);
    if (speaker_) speaker_->play(number, sound, channel.endless ? kForever : options.loops);
    started.emit(*sound, number);
    return number;
}

int Audio::play(const SoundPtr& sound, PlayOptions options, const Owner& owner, EndListener onEnd) {
    const int number = play(sound, options);
    // A sound that was refused leaves no listener behind, so onEnd does not run for it.
    if (number != 0) {
        channels_[index(number)].owner = owner.lifetime();
        channels_[index(number)].onEnd = std::move(onEnd);
    }
    return number;
}

void Audio::stop(int channel) {
    if (!isActive(channel)) return;
    if (speaker_) speaker_->stop(channel);
    vacate(channel, false);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= kChannelCount; ++channel) stop(channel);
}

void Audio::vacate(int number, bool completed) {
    Channel& channel = channels_[index(number)];
    // The owner is set wherever a listener is, so it can be read here. The notice takes the sound
    // before the channel is cleared.
    if (channel.onEnd)
        notices_.push_back({*channel.owner, std::move(channel.onEnd), {channel.sound, number, completed}});
    channel = {.volume = channel.volume};
}

void Audio::setPaused(int channel, bool paused) {
    if (!isActive(channel)) return;
    channels_[index(channel)].paused = paused;
    if (speaker_) speaker_->setPaused(channel, paused);
}

void Audio::setVolume(int channel, float volume) {
    if (!isChannel(channel)) return;
    channels_[index(channel)].volume = volume;
    if (speaker_) speaker_->setVolume(channel, volume);
}

float Audio::volume(int channel) const { return isChannel(channel) ? channels_[index(channel)].volume : 0; }

SoundPtr Audio::soundOn(int channel) const { return isChannel(channel) ? channels_[index(channel)].sound : nullptr; }

void Audio::setSuspended(bool suspended) {
    for (int channel = 1; speaker_ && channel <= kChannelCount; ++channel) {
        // Channels paused on their own are passed over, so that coming back does not start them.
        // The paused flags stay untouched.
        if (isPlaying(channel)) speaker_->setPaused(channel, suspended);
    }
}

void Audio::step() {
    for (int number = 1; number <= kChannelCount; ++number) {
        Channel& channel = channels_[index(number)];
        if (channel.endless) {
            // Its listener will not run either, since the notice is checked against the same owner
            // below.
            if (channel.owner && !channel.owner->alive()) stop(number);
        } else if (isPlaying(number)) {
            channel.remaining -= kFrameTime;
            if (hasCome(channel.remaining, 0ms)) vacate(number, true);
        }
    }
    // The queue is emptied first, so what a listener stops is told in the next step and does not
    // disturb this loop. Each owner is checked just before its call, as an earlier listener may
    // have ended it.
    for (const Notice& notice : std::exchange(notices_, {})) {
        if (notice.owner.alive()) notice.listener(notice.end);
    }
}

}  // namespace engine
