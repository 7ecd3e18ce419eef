// An icon that speaks an instruction when tapped, and shows that it is speaking.
#pragma once

#include "core/namespace.h"
#include "platform/audio/audio.h"
#include "platform/display/group.h"
#include "platform/display/image.h"

namespace lumka {

class SpeechButton : public Group {
public:
    struct Icon {
        Path file;
        std::optional<Size> size;
    };

    /// The files lie in `directory` + the current language + "/".
    SpeechButton(const Icon& paused, const Icon& playing, const Path& directory, std::vector<std::string> fileNames);

    /// Speaks the files in order, cutting off any other voice.
    void playSpeech();
    void changeAudioFile(const Path& directory, std::vector<std::string> fileNames);

    Ref<Image> pPaused;
    Ref<Image> pPlaying;

private:
    void speakCurrent();
    void onSoundEnded(const SoundEnd& end);
    void showPlaying(bool playing);

    std::vector<std::string> pFiles;
    std::vector<SoundPtr> pSounds;
    std::size_t pPosition = 0;
};

inline Ref<SpeechButton> newSpeechButton(Group& parent, const SpeechButton::Icon& paused,
                                         const SpeechButton::Icon& playing, const Path& directory,
                                         std::vector<std::string> fileNames) {
    return parent.add<SpeechButton>(paused, playing, directory, std::move(fileNames));
}

}  // namespace lumka
