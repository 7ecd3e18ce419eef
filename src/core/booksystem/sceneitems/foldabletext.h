// The item "foldabletext": an icon that unfolds a caption and reads it aloud, and folds it when the reading ends.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/image.h"

namespace lumka {

class FoldableText : public SceneItemAbstract {
public:
    FoldableText() : SceneItemAbstract("foldabletext") {}

    Ref<Group> build(const ItemSource& source) override;

    void toggleText();
    void show(Millis delay = 0ms);
    void hide();
    /// Gives way to a voice that is speaking.
    void playAudio();

    /// The caption.
    Ref<Group> pFoldableGroup;

private:
    void buildCaption(const Xml& paragraph);
    void loadSpeech(const std::string& file);
    void showIcon(bool folded);

    Ref<Image> pFoldedIcon;
    Ref<Image> pUnfoldedIcon;
    std::optional<std::string> pSpeech;
    bool pAnimating = false;
};

}  // namespace lumka
