// Plays music, ambience, voice-over and shared effects by id, each kind on a channel of its own.
#pragma once

#include <map>
#include <set>

#include "core/namespace.h"
#include "platform/audio/audio.h"

namespace lumka {

class SoundManager : private Owner {
public:
    static constexpr int kAmbienceChannel = 1;
    static constexpr int kMusicChannel = 2;
    static constexpr int kVoiceOffChannel = 3;
    static constexpr int kFXChannel = 4;
    static constexpr float kAmbienceVolume = 1;
    static constexpr float kVoiceOffVolume = 1;
    static constexpr float kDefaultMusicVolume = 1;

    /// Sets the channels' volumes and reserves them.
    void init();

    /// Keeps the sound under `id` for the rest of the run, in place of any other. An undisposable one outlasts
    /// `dispose`, and stays so when it is loaded again.
    SoundPtr preload(const std::string& id, const Path& file, bool undisposable = false);
    SoundPtr getHandlerById(const std::string& id) const;
    /// The ids of the sounds kept.
    std::vector<std::string> getLoadedSounds() const;

    /// An exclusive effect plays on the effects channel, and only when that is silent.
    void playFX(const std::string& id, int loops = 0, bool exclusive = false);
    void stopFX() { audio().stop(kFXChannel); }
    void pauseFX() { audio().pause(kFXChannel); }

    void playAmbience(const std::string& id);
    void stopAmbience() { audio().stop(kAmbienceChannel); }
    void pauseAmbience() { audio().pause(kAmbienceChannel); }
    void resumeAmbience() { audio().resume(kAmbienceChannel); }

    /// The music that is playing is not started again.
    void playMusic(const std::string& id, int loops = kForever);
    void stopMusic() { audio().stop(kMusicChannel); }
    void pauseMusic() { audio().pause(kMusicChannel); }
    void resumeMusic();
    /// For the music started after it; without a volume, full volume.
    void setMusicVolume(std::optional<float> volume = {}) { pMusicVolume = volume.value_or(kDefaultMusicVolume); }

    /// Unless forced, it gives way to a voice that is speaking.
    void playVoiceOff(const std::string& id, bool force = false);
    /// One after another, until one is stopped.
    void playVoiceOffSequence(std::vector<std::string> ids);
    /// Speaks `folder` + language + "/" + `file`. False when it gave way to a voice that it may not interrupt.
    bool directPlayVoiceOff(const std::string& file, const std::string& folder = "resource/speech/",
                            bool mayInterrupt = true, const std::optional<std::string>& language = {});
    void stopVoiceOff() { audio().stop(kVoiceOffChannel); }
    void pauseVoiceOff() { audio().pause(kVoiceOffChannel); }
    void resumeVoiceOff();

    SoundPtr forcePlaySound(const std::string& id, int channel, int loops, float volume);

    /// Music, ambience, voice-over and the exclusive effect.
    void pauseAll();
    /// Stops every channel and lets go of every sound kept, or of all but the undisposable ones.
    void destroy();
    void dispose();

    /// An ambience, a music or a single voice has ended or was stopped.
    Signal<void(const SoundEnd&)> soundEnded;

private:
    void playAndAnnounce(const SoundPtr& sound, PlayOptions options);
    void speakNextOfSequence();
    void release(bool undisposableToo);

    std::map<std::string, SoundPtr> pHandlers;
    std::set<std::string> pUnDisposableHandlers;
    float pMusicVolume = 0.4f;
    std::string pCurrentMusicId;
    std::vector<std::string> pVoiceOffSequence;
    /// How many voices of the sequence have begun.
    std::size_t pIndex = 0;
};

inline SoundManager* gSoundManager = nullptr;

}  // namespace lumka
