#include "core/booksystem/sceneitems/speechbutton.h"

#include "core/booksystem/bookmanager.h"

namespace lumka {

Path speechFolderOf(const SceneItem& item) {
    return {item.pItemXML.child("speech").text("custompath", gBookManager->pResourcesPath) + "speech/", item.pBasePath};
}

Ref<Group> SpeechButtonItem::build(const ItemSource& source) {
    baseClassBuild(source);
    const auto icon = [this](const Xml& element) {
        return SpeechButton::Icon{resource(element.value()), element.size()};
    };
    std::vector<std::string> speech;
    if (const Xml element = pItemXML.child("speech")) speech.push_back(element.value());
    pButton = newSpeechButton(*pDisplayGroup, icon(pItemXML.child("pausedicon")), icon(pItemXML.child("playingicon")),
                              speechFolderOf(*this), std::move(speech));
    pButton->pPlaying->isVisible = true;
    pDisplayGroup->onTap([] {});
    play();
    return pDisplayGroup;
}

}  // namespace lumka
