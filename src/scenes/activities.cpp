/*
 * Builds the board of one book from its layout file and starts the game whose tile is tapped.
 * Create finds the book and binds its tiles in a shrunken state, and didShow lets them spring up
 * to full size. A tap leads through playGame, which sets the way back and starts the game from the
 * callback of an advertisement.
 */
#include "scenes/activities.h"

#include "core/ads/adsmanager.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/navigation.h"
#include "core/style.h"
#include "platform/base/random.h"

namespace lumka {

void ActivityBoard::create() {
    // Without parameters the board opens the book that was remembered last.
    if (const auto entry = params<BoardParams>()) scenes().setVariable("bookId", entry->bookId);
    const std::string bookId = scenes().getVariable("bookId").value_or("");
    const auto known = std::ranges::find(kBoards, bookId, &Board::bookId);
    // A book that is not in the table gets a board with its id alone, without intro or tiles.
    pBoard = known != kBoards.end() ? *known : Board{bookId};
    gSoundManager->stopVoiceOff();

    const bool russianNight = bookId == "night" && gConfig->getLanguage() == "ru";
    if (!buildLayout(pBoard.folder() + (russianNight ? "activities_ru.xml" : "activities.xml"), pBoard.folder()))
        return;
    gBookManager->loadBook(bookId);
    for (const std::string& id : pBoard.tileIds) addTile(id);
    showBackButton(true);
}

void ActivityBoard::addTile(const std::string& id) {
    const auto tile =
        bindButton(id, [this, id] { playGame(id, pLayer->getItemById(id)->pItemXML.attribute("scene")); });
    // A tile without a button in the layout is left out, and the others still work.
    if (!tile) return;
    tile->setScale(kVanished);
    tile->toFront();
    pTiles.push_back(tile);
}

void ActivityBoard::didShow() {
    playMainMusic("maintheme");
    if (!pBoard.intro.empty()) speakIntroOnce(pBoard.bookId, pBoard.intro);
    for (const Ref<Group>& tile : pTiles) {
        // The random delay of up to 100 ms keeps the tiles from popping up in step.
        tile->to({.scale = 1}, {.time = 700ms, .delay = Millis{rng().between(1, 100)}, .ease = easing::outElastic});
    }
}

void ActivityBoard::playGame(const std::string& id, const std::optional<std::string>& scene) {
    stopMainMusic();
    gBackTo = {"bookactivities", pBoard.bookId};
    // The callback holds copies and not `this`, so it does not depend on the board still being
    // there.
    gAdsManager->show(AdType::Interstitial, "startgame", [id, scene] {
        if (scene) return fadeToScreen(*scene);
        gBookManager->gotoScene(id);
    });
}

void ActivityBoard::onDestroy() { gSoundManager->stopVoiceOff(); }

}  // namespace lumka
