/*
 * Finds the games by reading each board's book and its activities file, without needing the app's
 * services. A book scene yields an entry with a module and no scene, a tile yields one with a
 * scene and an empty module, and playGame receives that difference through the optional scene.
 * Nothing is cached, so every lookup reads the files again.
 */
#include "app/gamecatalog.h"

#include "core/booksystem/bookmanager.h"
#include "core/libs/xmlparser.h"
#include "core/navigation.h"
#include "scenes/activities.h"

namespace lumka {
namespace {

/// The elements at or below `element` that have the attribute.
void collect(const Xml& element, const char* attribute, std::vector<Xml>& found) {
    if (element.attribute(attribute)) found.push_back(element);
    for (const Xml& child : element.children()) collect(child, attribute, found);
}

}  // namespace

std::vector<CatalogEntry> listGames() {
    std::vector<CatalogEntry> games;
    for (const Board& board : kBoards) {
        BookManager book;
        book.loadBook(board.bookId);
        for (const Xml& scene : book.pScenes) {
            std::vector<Xml> items;
            collect(scene, "gamemodule", items);
            // A scene with several game modules still makes one entry, named after the first
            // found.
            if (!items.empty()) games.push_back({board.bookId, scene.text("id"), items.front().text("gamemodule")});
        }
        std::vector<Xml> tiles;
        collect(xmlparser::loadFile(board.folder() + "activities.xml"), "scene", tiles);
        for (const Xml& tile : tiles) games.push_back({board.bookId, tile.text("id"), "", tile.attribute("scene")});
    }
    return games;
}

std::optional<CatalogEntry> findGame(const std::string& name) {
    const std::vector<CatalogEntry> games = listGames();
    const auto found = std::ranges::find(games, name, &CatalogEntry::name);
    return found == games.end() ? std::nullopt : std::optional{*found};
}

void openGame(const CatalogEntry& game) {
    fadeToScreen(scenename::kMainMenu);
    fadeToBoard(game.bookId);
    // The cast relies on fadeToBoard having made the board the current scene.
    scenes().scene().as<ActivityBoard>()->playGame(game.id, game.scene);
}

}  // namespace lumka
