// The item "speechbutton": speaks its instruction as soon as it is built, and again at every tap.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/display/speechbutton.h"

namespace lumka {

/// The folder that holds the language folders of an item's `speech` element.
Path speechFolderOf(const SceneItem& item);

class SpeechButtonItem : public SceneItemAbstract {
public:
    SpeechButtonItem() : SceneItemAbstract("speechbutton") {}

    Ref<Group> build(const ItemSource& source) override;
    void play() { pButton->playSpeech(); }

    Ref<SpeechButton> pButton;
};

}  // namespace lumka
