// The item "animation": named frame sequences cut from sprite sheets.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/sprite.h"

namespace lumka {

class AnimationItem : public SceneItemAbstract {
public:
    AnimationItem() : SceneItemAbstract("animation") {}

    Ref<Group> build(const ItemSource& source) override;

    /// Plays it from its first frame; `next`, unless empty, follows when it ends.
    void startAnimation(const std::string& name, const std::string& next = "");
    /// As above, after a delay if there is one, and only when nothing is playing now.
    void playAnimation(const std::string& name, std::optional<Millis> delay, const std::string& next);
    /// Starts it again and again, with a period that is drawn once.
    void playAnimationRandomLoop(const std::string& name, int minimumMs, int maximumMs, const std::string& next);
    void stopAnimation() { pMainSprite->pause(); }
    /// Shows that frame, from 1, of the sequence that is showing.
    void seekToFrame(int frame) { pMainSprite->setFrame(frame); }
    const std::vector<std::string>& getSequencesName() const { return pSequencesName; }

    Ref<Sprite> pMainSprite;
    /// By id.
    std::map<std::string, std::shared_ptr<const ImageSheet>> pImageSheets;
    /// The sheet of the first sequence.
    std::shared_ptr<const ImageSheet> pDefaultImageSheet;
    /// In the order of the file.
    std::vector<std::string> pSequencesName;
    float pFramesSecond = 15;

private:
    std::string pNextSequence;
    Handle pTimer;
    Handle pRandomTimer;
};

}  // namespace lumka
