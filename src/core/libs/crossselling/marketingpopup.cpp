/*
 * Builds the frame shared by the derived popups: a veil, the layout, and a close button that hides
 * the overlay.
 */
#include "core/libs/crossselling/marketingpopup.h"

#include "core/display/veil.h"
#include "platform/scene/scenemanager.h"

namespace lumka {

bool MarketingPopup::buildPanel(Callback onClose) {
    addVeil(view());
    if (!buildLayout(kFolder + "marketingpopup.xml", kFolder, "[Login Scene] - ")) return false;
    bindButton("closebutton", [onClose = std::move(onClose)] {
        if (onClose) onClose();
        scenes().hideOverlay();
    });
    return true;
}

void MarketingPopup::putOnBackground(Node& content) const {
    // The order matters: the content goes to the very back first, and then the background slips
    // behind it.
    content.toBack();
    if (const auto background = pLayer->groupOf("background")) background->toBack();
}

}  // namespace lumka
