// The item "foldabletext": an icon that unfolds a caption and reads it aloud, and folds it when the reading ends.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/audio/sound.h"
#include "platform/display/image.h"
#include "platform/text/text.h"

namespace lumka {

class FoldableText : public SceneItemAbstract {
public:
    FoldableText() : SceneItemAbstract("foldabletext") {}

    Ref<Group> build(const ItemSource& source) override;

    void toggleText();
    void show(Millis delay = 0ms);
    void hide();
    void changeText(const std::string& text);
    /// Makes the icons and the caption again from the element, and reads the speech.
    void rebuild();
    /// Gives way to a voice that is speaking.
    void playAudio();

    /// The caption.
    Ref<Group> pFoldableGroup;
    /// The caption's text, when it has a paragraph.
    Ref<Text> pText;

private:
    void buildContent();
    void buildCaption(const Xml& paragraph);
    /// A little above the middle of the background.
    void centreText();
    void loadSpeech(const std::string& file);
    void showIcon(bool folded);

    Ref<Image> pFoldedIcon;
    Ref<Image> pUnfoldedIcon;
    std::optional<std::string> pSpeech;
    SoundPtr pSoundHandler;
    bool pAnimating = false;
};

}  // namespace lumka
