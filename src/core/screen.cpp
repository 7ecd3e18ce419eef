/*
 * Gives screens their shared steps: set the language, build a layer from a layout file, then wire
 * its buttons by id. buildLayout must come before layout() and bindButton, which use pLayer
 * unchecked.
 */
#include "core/screen.h"

#include "core/booksystem/config.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "platform/base/diagnostics.h"

namespace lumka {

Screen::Screen() { _->setLanguage(gConfig->getLanguage()); }

bool Screen::buildLayout(const std::string& file, const std::string& resourcePath, const std::string& errorPrefix) {
    pLayer = own<SceneLayer>(view());
    pLayer->buildFromFile(file, resourcePath);
    // The layer exists even after a failure, so the missing XML, not pLayer, is the sign of it.
    if (!pLayer->pItemXML) print(errorPrefix + "Error: Login XML file doesn't exist");
    return static_cast<bool>(pLayer->pItemXML);
}

Ref<Group> Screen::bindButton(const std::string& id, Callback action, bool visible) const {
    const auto button = pLayer->getItemById<ElasticButtonItem>(id);
    if (!button) return {};
    button->setCallback(std::move(action));
    button->pDisplayGroup->isVisible = visible;
    return button->pDisplayGroup;
}

void Screen::speakIntroOnce(const std::string& key, const std::string& file) {
    // insert reports true only for a key not yet in the set, so a repeated key stays silent.
    if (gSoundInstructions.insert(key).second) gSoundManager->directPlayVoiceOff(file);
}

// Needs the back button to exist already.
void Screen::showBackButton(bool visible) { gBackButton->pDisplayGroup->isVisible = visible; }

}  // namespace lumka
