/*
 * Makes a button from two icons and an optional speech file, and starts the speech at the end of
 * the build. Icons follow the folder resolved for the item, while speech follows `custompath` or
 * else the book's folder. The button has to exist before it is widened or played.
 */
#include "core/booksystem/sceneitems/speechbutton.h"

#include "core/booksystem/bookmanager.h"

namespace lumka {

// A `custompath` of "a/" gives "a/speech/".
Path speechFolderOf(const SceneItem& item) {
    return {item.pItemXML.child("speech").text("custompath", gBookManager->pResourcesPath) + "speech/", item.pBasePath};
}

Ref<Group> SpeechButtonItem::build(const ItemSource& source) {
    baseClassBuild(source);
    createButton(pItemXML, pResourcePath);
    pDisplayGroup->onTap([] {});
    play();
    return pDisplayGroup;
}

void SpeechButtonItem::createButton(const Xml& element, const std::string& resourcePath) {
    const auto icon = [&](const Xml& child) {
        return SpeechButton::Icon{{resourcePath + child.value(), pBasePath}, child.size()};
    };
    std::vector<std::string> speech;
    if (const Xml file = element.child("speech")) speech.push_back(file.value());
    pButton = newSpeechButton(*pDisplayGroup, icon(element.child("pausedicon")), icon(element.child("playingicon")),
                              speechFolderOf(*this), std::move(speech));
    pButton->pPlaying->isVisible = true;
    widenTouchAreaAsGiven(*pButton);
}

}  // namespace lumka
