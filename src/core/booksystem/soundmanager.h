// Plays music, ambience, voice-over and shared effects by id, each kind on a channel of its own.
#pragma once

#include <map>

#include "core/namespace.h"
#include "platform/audio/audio.h"

namespace lumka {

class SoundManager : public Owner {
public:
    static constexpr int kAmbienceChannel = 1;
    static constexpr int kMusicChannel = 2;
    static constexpr int kVoiceOffChannel = 3;
    static constexpr int kFXChannel = 4;

    /// Sets the channels' volumes and reserves them.
    void init();

    /// Keeps the sound under `id` for the rest of the run, in place of any other.
    SoundPtr preload(const std::string& id, const Path& file);
    SoundPtr getHandlerById(const std::string& id) const;

    /// An exclusive effect plays on the effects channel, and only when that is silent.
    void playFX(const std::string& id, int loops = 0, bool exclusive = false);
    void stopFX() { audio().stop(kFXChannel); }

    void playAmbience(const std::string& id);
    void stopAmbience() { audio().stop(kAmbienceChannel); }
    void pauseAmbience() { audio().pause(kAmbienceChannel); }
    void resumeAmbience() { audio().resume(kAmbienceChannel); }

    /// The music that is playing is not started again.
    void playMusic(const std::string& id, int loops = kForever);
    void stopMusic() { audio().stop(kMusicChannel); }
    void pauseMusic() { audio().pause(kMusicChannel); }
    void resumeMusic();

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

    /// An ambience, a music or a single voice has ended or was stopped.
    Signal<void(const SoundEnd&)> soundEnded;

private:
    void playAndAnnounce(const SoundPtr& sound, PlayOptions options);
    void speakSequenceFrom(std::size_t index);

    std::map<std::string, SoundPtr> pHandlers;
    std::string pCurrentMusicId;
    std::vector<std::string> pVoiceOffSequence;
};

inline SoundManager* gSoundManager = nullptr;

}  // namespace lumka
