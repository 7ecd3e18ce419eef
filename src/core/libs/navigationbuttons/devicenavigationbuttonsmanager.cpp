/*
 * Turns the back key, or a shake passed to testingKeys, into one navigation step.
 * navigationActions tries its cases in order and stops at the first that fits: exit by
 * configuration, then an open overlay, then the scene's name, and last the back button's history.
 */
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.h"

#include "core/booksystem/config.h"
#include "core/display/designspace.h"
#include "core/globals.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

namespace lumka {

DeviceNavigationManager::DeviceNavigationManager() {
    if (device().isAndroid()) pEventCallback = input().key.connect(*this, onKeyEvent);
    input().system.connect(*this, [](SystemEvent event) {
        if (event == SystemEvent::Resize) print("resize", toText(contentSize().width), toText(contentSize().height));
    });
}

bool DeviceNavigationManager::onKeyEvent(const KeyEvent& event) {
    print(event.name, device().facts.platformName);
    // The press is passed on as well, so one stroke of the key navigates once.
    if (event.name != KeyEvent::kBack || event.phase != KeyPhase::Up) return false;
    navigationActions();
    return true;
}

void DeviceNavigationManager::testingKeys(const Tilt& event) {
    if (event.isShake) navigationActions();
}

void DeviceNavigationManager::navigationActions() {
    if (gConfig->pBackButtonExits) return device().requestExit();
    if (scenes().overlay()) {
        // The overlay of a completed game leads to the board of the book; another overlay is
        // merely closed.
        return contains(scenes().overlayName(), "gamecompleted") ? fadeToBoard(gBackTo.bookId) : scenes().hideOverlay();
    }
    const std::string scene = scenes().sceneName();
    // Names are matched by a part of them, so the order decides for a name that contains two of
    // these words.
    if (contains(scene, "licensesplash")) return device().requestExit();
    if (contains(scene, "mainmenu")) return fadeToScreen(scenename::kTitle);
    if (contains(scene, "activities") || contains(scene, "album")) return fadeToScreen(scenename::kMainMenu);
    if (contains(scene, "bookscene")) return fadeToBoard(gBackTo.bookId);
    gBackButton->doAction();
}

}  // namespace lumka
