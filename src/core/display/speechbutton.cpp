/*
 * Speaks a list of files one after another on the voice channel and swaps two icons to match. A
 * tap starts at the first file; from then on the sound manager's soundEnded signal drives the
 * sequence. The position indexes both the file names and their sounds, which are filled together
 * in the same order.
 */
#include "core/display/speechbutton.h"

#include "core/booksystem/config.h"
#include "core/booksystem/soundmanager.h"

namespace lumka {

SpeechButton::SpeechButton(const Icon& paused, const Icon& playing, const Path& directory,
                           std::vector<std::string> fileNames)
    : pPaused(add<Image>(paused.file, paused.size)), pPlaying(add<Image>(playing.file, playing.size)) {
    showPlaying(false);
    changeAudioFile(directory, std::move(fileNames));
    gSoundManager->soundEnded.connect(*this, [this](const SoundEnd& end) { onSoundEnded(end); });
    tapped.connect(*this, [this](const Tap&) {
        playSpeech();
        return false;
    });
}

void SpeechButton::changeAudioFile(const Path& directory, std::vector<std::string> fileNames) {
    pFiles = std::move(fileNames);
    pSounds.clear();
    for (const std::string& file : pFiles) {
        pSounds.push_back(
            gSoundManager->preload(file, {directory.name + gConfig->getLanguage() + "/" + file, directory.directory}));
    }
}

void SpeechButton::playSpeech() {
    pPosition = 0;
    speakCurrent();
}

void SpeechButton::speakCurrent() {
    // Reached after the last file, and at once when the list is empty.
    if (pPosition >= pFiles.size()) return showPlaying(false);
    gSoundManager->playVoiceOff(pFiles[pPosition], true);
    // If it has been cut off by then, nothing would bring the paused icon back.
    after(100ms, [this, sound = pSounds[pPosition]] {
        // The sound is captured when speech starts, so a later change of position cannot alter
        // what is compared. A null sound counts as not speaking.
        showPlaying(sound && audio().soundOn(SoundManager::kVoiceOffChannel) == sound);
    });
}

void SpeechButton::onSoundEnded(const SoundEnd& end) {
    // The signal also reports music, ambience and other voices, which must not advance this list.
    if (pPosition >= pSounds.size() || end.sound != pSounds[pPosition]) return;
    // A voice that was cut off ends the sequence; the files after it are not spoken.
    if (!end.completed) return showPlaying(false);
    ++pPosition;
    speakCurrent();
}

void SpeechButton::showPlaying(bool playing) {
    pPaused->isVisible = !playing;
    pPlaying->isVisible = playing;
}

}  // namespace lumka
