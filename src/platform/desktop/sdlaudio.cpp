/*
 * Plays sounds through SDL_mixer and records through an SDL capture device that queues its
 * samples. Speaker and microphone each start SDL's audio subsystem, which counts its users, so
 * each successful start needs one quit. play() gets samples from decode() and keeps them in
 * playing_ for as long as the channel may use them, while effects_ shares the decoded short sounds
 * between plays.
 */
#include "platform/desktop/sdlaudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/base/diagnostics.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr Millis kLongestEffect = 3s;

void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound device the sound library would print lines of its own each time; the app says it once instead.
bool startAudio() {
    snd_lib_error_set_handler(ignoreSoundLibraryError);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

std::unique_ptr<SdlSpeaker> SdlSpeaker::open() {
    if (!startAudio()) return nullptr;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer counts from 0, so its first channel stays unused.
    Mix_AllocateChannels(kChannelCount + 1);
    return std::unique_ptr<SdlSpeaker>(new SdlSpeaker);
}

SdlSpeaker::~SdlSpeaker() {
    // All chunks are let go while the mixer is still open; left to the members' own destruction,
    // they would be freed after it had closed.
    playing_ = {};
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSpeaker::Samples SdlSpeaker::decode(const SoundPtr& sound) {
    std::erase_if(effects_, [](const auto& effect) { return effect.first.expired(); });
    if (const auto found = effects_.find(sound); found != effects_.end()) return found->second;
    const Samples samples{Mix_LoadWAV(sound->location.c_str()), Mix_FreeChunk};
    if (!samples) diagnostics().reportBrokenFile(sound->name, Mix_GetError());
    // A short file that fails is kept as null, so it is reported once and not at every play.
    if (sound->duration <= kLongestEffect) effects_[sound] = samples;
    return samples;
}

void SdlSpeaker::play(int channel, const SoundPtr& sound, int loops) {
    stop(channel);
    Samples& samples = playing_[static_cast<std::size_t>(channel)] = decode(sound);
    // SDL_mixer counts the repeats after the first play: 0 plays once, 2 three times and -1 for
    // ever.
    if (samples) Mix_PlayChannel(channel, samples.get(), loops);
}

void SdlSpeaker::stop(int channel) {
    Mix_HaltChannel(channel);
    playing_[static_cast<std::size_t>(channel)] = nullptr;
}

void SdlSpeaker::setPaused(int channel, bool paused) { paused ? Mix_Pause(channel) : Mix_Resume(channel); }

void SdlSpeaker::setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool SdlMicrophone::start() {
    if (device_ != 0 || !startAudio()) return false;
    const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferFrames};
    // Without a callback SDL queues what it records, for read() to fetch, and the device starts
    // out paused.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

void SdlMicrophone::read(std::vector<std::int16_t>& samples) {
    if (device_ == 0) return;
    const std::size_t had = samples.size();
    // Rounds down to whole 16-bit samples: 7 bytes become 6, which are 3 samples.
    const Uint32 bytes = SDL_GetQueuedAudioSize(device_) & ~Uint32{1};
    samples.resize(had + bytes / 2);
    samples.resize(had + SDL_DequeueAudio(device_, samples.data() + had, bytes) / 2);
}

void SdlMicrophone::stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
