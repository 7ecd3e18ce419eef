/*
 * Binds the layout's buttons to their screens and adds the logo, the options and the button for
 * more apps on top. An interstitial is requested each time the menu is about to show, not just
 * when it is built.
 */
#include "scenes/mainmenu.h"

#include "core/ads/adsmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/parentalgate.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "scenes/boards.h"
#include "scenes/logo.h"

namespace lumka {

void MainMenu::create() {
    if (!buildLayout("resource/mainmenu/mainmenu.xml", "resource/mainmenu/")) return;
    // The callback keeps a reference to the element inside kBoards, not to a loop copy, so it
    // stays good after the loop for as long as kBoards lives.
    for (const Board& board : kBoards) bindButton(board.bookId + "button", [&board] { fadeToBoard(board.bookId); });
    bindButton("albumbutton", [] { fadeToScreen(scenename::kAlbum); });

    const auto gate = ParentalGate::create(layout());
    addLogo(layout(), 730);
    addOptionsMenu();
    MoreAppsButton::create(layout());
    // The gate was created before the logo and the menus, so it has to be raised to cover them.
    if (gate) gate->pSceneLayer->pDisplayGroup->toFront();

    showBackButton(false);
    playMainMusic("maintheme");
    gWallet->show();
}

void MainMenu::addOptionsMenu() {
    const auto showCopyright = [] {
        scenes().showOverlay(scenename::kCopyrightPopup, SceneOptions::fade(kScreenFade));
    };
    const std::vector<OptionsMenu::Option> options{{"languagebutton"}, {"musicon"}, {"copyright", showCopyright}};
    pOptionsMenu = layout().add<OptionsMenu>(options, nullptr, OptionsMenu::Direction::Down);
    fromDeviceRight(*pOptionsMenu, 60);
    fromDeviceTop(*pOptionsMenu, 70);
}

void MainMenu::willShow() { gAdsManager->show(AdType::Interstitial, "mainmenu"); }

}  // namespace lumka
