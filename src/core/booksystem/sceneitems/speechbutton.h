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
    /// The two icons of the element, from that folder, and the speech that it names.
    void createButton(const Xml& element, const std::string& resourcePath);
    void play() { pButton->playSpeech(); }

    Ref<SpeechButton> pButton;
};

}  // namespace lumka
