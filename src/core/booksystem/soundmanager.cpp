/*
 * Keeps loaded sounds by id and plays them on channels for effects, ambience, music and voice.
 * Ambience, music and single voices share one path that stops the channel, sets its volume, starts
 * the sound and pauses it again if the settings have it off. Sounds started that way announce
 * their end through `soundEnded`; effects and voice sequences do not. `init` sets volumes and
 * reserves channels, so it belongs before the first play.
 */
#include "core/booksystem/soundmanager.h"

#include "core/booksystem/config.h"

namespace lumka {

void SoundManager::init() {
    audio().setVolume(kAmbienceChannel, kAmbienceVolume);
    audio().setVolume(kMusicChannel, pMusicVolume);
    audio().setVolume(kVoiceOffChannel, kVoiceOffVolume);
    audio().reserveChannels(kFXChannel);
}

SoundPtr SoundManager::preload(const std::string& id, const Path& file, bool undisposable) {
    if (undisposable) pUnDisposableHandlers.insert(id);
    return pHandlers[id] = loadSound(file);
}

SoundPtr SoundManager::getHandlerById(const std::string& id) const {
    const auto found = pHandlers.find(id);
    return found == pHandlers.end() ? nullptr : found->second;
}

std::vector<std::string> SoundManager::getLoadedSounds() const {
    std::vector<std::string> ids;
    for (const auto& [id, sound] : pHandlers) ids.push_back(id);
    return ids;
}

void SoundManager::playFX(const std::string& id, int loops, bool exclusive) {
    if (exclusive) {
        // An exclusive effect is dropped, not queued, while its channel still plays.
        if (audio().isPlaying(kFXChannel)) return;
        stopFX();
        audio().setVolume(kFXChannel, 1);
    }
    audio().play(getHandlerById(id), {exclusive ? kFXChannel : kAnyChannel, loops});
}

void SoundManager::playAmbience(const std::string& id) {
    forcePlaySound(id, kAmbienceChannel, kForever, kAmbienceVolume);
}

void SoundManager::playMusic(const std::string& id, int loops) {
    // Asking again for the track that is playing lets it run on instead of starting over.
    if (id == pCurrentMusicId && audio().isPlaying(kMusicChannel)) return;
    pCurrentMusicId = id;
    forcePlaySound(id, kMusicChannel, loops, pMusicVolume);
}

void SoundManager::resumeMusic() {
    if (gConfig->getMusicOn()) audio().resume(kMusicChannel);
}

void SoundManager::playVoiceOff(const std::string& id, bool force) {
    if (force || !audio().isPlaying(kVoiceOffChannel)) forcePlaySound(id, kVoiceOffChannel, 0, kVoiceOffVolume);
}

void SoundManager::resumeVoiceOff() {
    if (gConfig->getVoiceOn()) audio().resume(kVoiceOffChannel);
}

void SoundManager::playVoiceOffSequence(std::vector<std::string> ids) {
    stopVoiceOff();
    pVoiceOffSequence = std::move(ids);
    pIndex = 0;
    speakNextOfSequence();
}

void SoundManager::speakNextOfSequence() {
    if (pIndex >= pVoiceOffSequence.size() || !gConfig->getVoiceOn()) return;
    // The index moves on before the sound starts, so the end handler finds the next id. With two
    // ids, the end of the first starts the second, and the end of the second finds index 2 and
    // stops. A sound that did not complete breaks the chain.
    audio().play(getHandlerById(pVoiceOffSequence[pIndex++]), {kVoiceOffChannel}, *this, [this](const SoundEnd& end) {
        if (end.completed) speakNextOfSequence();
    });
}

bool SoundManager::directPlayVoiceOff(const std::string& file, const std::string& folder, bool mayInterrupt,
                                      const std::optional<std::string>& language) {
    if (!mayInterrupt && audio().isPlaying(kVoiceOffChannel)) return false;
    stopVoiceOff();
    // Loaded for this one play and not kept by id. Folder "s/", language "en" and file "a" give
    // "s/en/a".
    playAndAnnounce(loadSound(folder + language.value_or(gConfig->getLanguage()) + "/" + file), {kVoiceOffChannel});
    return true;
}

SoundPtr SoundManager::forcePlaySound(const std::string& id, int channel, int loops, float volume) {
    // The channel falls silent even when the id turns out to be unknown.
    audio().stop(channel);
    const SoundPtr sound = getHandlerById(id);
    if (!sound) return nullptr;
    audio().setVolume(channel, volume);
    playAndAnnounce(sound, {channel, loops});
    // Started and then paused rather than skipped, so that `resumeMusic` and `resumeVoiceOff` have
    // something to resume.
    if (!gConfig->getMusicOn()) pauseMusic();
    if (!gConfig->getVoiceOn()) pauseVoiceOff();
    return sound;
}

void SoundManager::pauseAll() {
    pauseMusic();
    pauseAmbience();
    pauseVoiceOff();
    pauseFX();
}

void SoundManager::destroy() { release(true); }
void SoundManager::dispose() { release(false); }

void SoundManager::release(bool undisposableToo) {
    // Playback stops before the handles are dropped.
    audio().stopAll();
    std::erase_if(pHandlers,
                  [&](const auto& entry) { return undisposableToo || !pUnDisposableHandlers.contains(entry.first); });
    if (undisposableToo) pUnDisposableHandlers.clear();
}

void SoundManager::playAndAnnounce(const SoundPtr& sound, PlayOptions options) {
    audio().play(sound, options, *this, [this](const SoundEnd& end) { soundEnded.emit(end); });
}

}  // namespace lumka
