/*
 * Builds the list of places to visit: the fixed screens, then a board for each entry of `kBoards`,
 * then a game in play for each catalog entry, from which the filter finally picks. Building the
 * list opens none of them, as a place carries a callback that is run later on the app it is given.
 * Callbacks that need another edition boot the app with it first, then set the language, and open
 * the scene last.
 */
#include "drive/places.h"

#include "app/gamecatalog.h"
#include "core/booksystem/config.h"
#include "core/libs/camera/camerapopup.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/navigation.h"
#include "drive/appsimulation.h"
#include "platform/base/strings.h"
#include "scenes/boards.h"
#include "scenes/gamecompleted/gamecompleted.h"
#include "scenes/licensesplash.h"
#include "scenes/mainmenu.h"
#include "scenes/popups.h"

namespace drive {
namespace {

using namespace lumka;
using App = AppSimulation;

void bootStoreEdition(App& app) {
    app.boot([](Edition& edition) { edition.flags.platform = "android"; });
}

void showGate(App& app, const std::string& language) {
    bootStoreEdition(app);
    gConfig->setLanguage(language);
    gotoScene(scenename::kTitle);
    App::current<Title>()->pGate->show([] {});
}

// Ends the round by reporting its result instead of playing it. The game has to be open first,
// because `gameCompleted` is given the current one. The places below pass 75 coins for a won round
// and 0 for a defeat.
void endGame(App& app, int coins, const std::string& language = "en") {
    gConfig->setLanguage(language);
    app.openGame("dawn/clock");
    app.pressPlay();
    gProgressManager->gameCompleted(*App::current<GameAbstract>(), {coins});
}

void showOverMenu(const std::string& overlay, SceneParamsPtr params = nullptr) {
    gotoScene(scenename::kMainMenu);
    scenes().showOverlay(overlay, {.params = std::move(params)});
}

std::vector<Place> screens() {
    using namespace scenename;
    // The callback of "question" captures this pointer, so the message lives on after the function
    // returns.
    const auto question = std::make_shared<MessageParams>();
    question->message = "Shall we stop for today?";
    question->cancelbuttontext = "No";
    return {
        {"splash", [](App&) {}, 2500ms},
        {"title", [](App&) { gotoScene(kTitle); }},
        {"title-ru", [](App&) { gConfig->setLanguage("ru"), gotoScene(kTitle); }},
        {"gate", [](App& app) { showGate(app, "en"); }},
        {"gate-de", [](App& app) { showGate(app, "de"); }},
        {"menu", [](App&) { gotoScene(kMainMenu); }},
        {"options",
         [](App& app) {
             bootStoreEdition(app), gotoScene(kMainMenu), App::current<MainMenu>()->pOptionsMenu->toggleOptions();
         }},
        {"languages", [](App&) { showOverMenu(kChooseLanguage); }},
        {"copyright", [](App&) { showOverMenu(kCopyrightPopup); }},
        {"question", [question](App&) { showOverMenu(kGenericPopup, question); }},
        {"camera", [](App&) { showOverMenu(kCameraPopup); }},
        {"camera-ru", [](App&) { gConfig->setLanguage("ru"), showOverMenu(kCameraPopup); }},
        {"board-night-ru", [](App&) { gConfig->setLanguage("ru"), fadeToBoard("night"); }},
        {"album",
         [](App&) {
             // Three stickers are given in all but just the first is placed, so the album opens
             // with one placed and two still to place.
             gProgressManager->placeSticker(*gProgressManager->giveSticker());
             for (int won = 0; won < 2; ++won) gProgressManager->giveSticker();
             gotoScene(kAlbum);
         }},
        {"sticker", [](App& app) { endGame(app, 75); }, 2s},
        {"score", [](App& app) { bootStoreEdition(app), endGame(app, 75); }, 7s},
        {"victory-de", [](App& app) { endGame(app, 75, "de"); }, 7s},
        {"defeat", [](App& app) { endGame(app, 0); }, 2s},
    };
}

}  // namespace

std::vector<Place> placesMatching(const std::string& filter) {
    std::vector<Place> places = screens();
    for (const Board& board : kBoards)
        places.push_back({"board-" + board.bookId, [&board](App&) { fadeToBoard(board.bookId); }});
    // The catalog is listed with an engine of its own, which lasts until this function returns;
    // callers start their app after that.
    Simulation reader;
    reader.startEngine();
    // The callback copies its catalog entry, so it does not depend on the list that this loop
    // walks.
    for (const CatalogEntry& game : listGames()) {
        // The game "clock" of the book "dawn" is named "dawn-clock". The last field is set for
        // games alone, and by it the tour of the bench tells them from screens.
        places.push_back({game.bookId + "-" + game.id, [game](App& app) { app.openGame(game.name()), app.pressPlay(); },
                          3s, game.name()});
    }
    // Filtering comes last, so the engine above is started even when the filter leaves nothing but
    // screens.
    std::erase_if(places, [&](const Place& place) { return !contains(place.name, filter); });
    return places;
}

}  // namespace drive
