// The drum kit: a toy without rounds or end, whose playing can be recorded and heard again.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "platform/audio/recording.h"
#include "platform/display/shapes.h"

namespace lumka {

/// A button whose highlighted picture blinks while it is on.
class BlinkingButton : public Group {
public:
    BlinkingButton(const Xml& element, const SceneItem& game);

    void setOn(bool on);
    bool isOn() const { return selected->isVisible; }

private:
    Ref<Image> normal;
    Ref<Image> selected;
};

class DrumKitGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// The unseen touch zones over the drums.
    std::vector<Ref<Rect>> pKeys;
    Ref<BlinkingButton> pRecordButton;
    Ref<BlinkingButton> pPlayRecordingButton;
    Ref<SpineObject> pChicken;
    std::string pRecordFileName;

private:
    void customStartGame() override;
    void onDestroy() override;

    void addKey(const Xml& element);
    void addRecorder();
    void addChicken();

    void onTouchKey(Node& key, const SoundPtr& drum, const std::string& animation);
    void facesManager();
    void showMood();
    void setChickenAnimation(const std::string& name);
    void payForDrumming();

    /// With `force` it always stops.
    void toggleRecording(bool force = false);
    void startRecording();
    void stopRecording();
    void togglePlaying();
    void playFile();
    void onAudioStops();
    Path recordFile() const { return {pRecordFileName, Directory::Temporary}; }

    Ref<Recording> pRecording;
    Handle pFaceTimer;
    int pHitsInARow = 0;
    int pHitsInARowForCoins = 0;
    bool pCanGiveCoins = true;
    // Noted when it is built: by the time it is left, the book manager may have moved on.
    std::string pBookId;
    std::string pSceneName;
};

}  // namespace lumka
