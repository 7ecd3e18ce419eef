// Every game that ships, found in the books' files and on their boards.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumka {

struct CatalogEntry {
    std::string bookId;
    std::string id;
    /// A book game's module.
    std::string module;
    /// A special game's first scene.
    std::optional<std::string> scene;

    std::string name() const { return bookId + "/" + id; }
};

/// Needs only the engine.
std::vector<CatalogEntry> listGames();
/// By "BOOK/ID".
std::optional<CatalogEntry> findGame(const std::string& name);

/// In a running app: goes to the game as if from its book's board, so that "back" leads there.
void openGame(const CatalogEntry& game);

}  // namespace lumka
