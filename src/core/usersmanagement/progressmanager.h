// The games that the user has completed and the stickers won, kept in "usersdata.json". Every game ends here.
#pragma once

#include "core/booksystem/eventsource.h"
#include "core/booksystem/sceneitems/games/playable.h"
#include "core/usersmanagement/usersmanager.h"
#include "platform/scene/scene.h"

namespace lumka {

enum class StickerState { ToWin, ToPlace, Placed };

struct GameEntry {
    bool completed = true;
    int level = 1;
    bool operator==(const GameEntry&) const = default;
};

struct ProgressRecord {
    /// By book, then by game.
    std::map<std::string, std::map<std::string, GameEntry>> books;
    int finishedGames = 0;
    std::map<std::string, StickerState> stickers;
    int givenStickers = 0;
    bool operator==(const ProgressRecord&) const = default;
};

/// For the game-over overlay, which never outlives its game's scene.
struct GameCompletedParams : SceneParams {
    GameCompletedParams(Playable& game, GameResult result) : gameitem(game), data(result) {}
    Playable& gameitem;
    GameResult data;
};

class ProgressManager {
public:
    static constexpr int kStickerCount = 100;

    ProgressManager();

    void load();
    /// A save that fails leaves the file as it was; the next one writes everything again.
    void save();

    /// Opens the game-over overlay and, if the game was won, records it.
    void gameCompleted(Playable& game, GameResult result);
    /// An entry is only ever replaced by one of a higher level.
    void completeGame(int userId, const std::string& bookId, const std::string& gameName, int level,
                      bool completed = true);

    /// The next sticker's id; nothing after the last.
    std::optional<std::string> giveSticker();
    StickerState getStickerStatus(const std::string& id) const;
    void placeSticker(const std::string& id);

    /// By user id.
    std::map<int, ProgressRecord> pData;
    /// For the games that record themselves.
    const struct CurrentUser { int id = kUserId; } pCurrentUser;

private:
    RecordsFile<ProgressRecord> file_;
};

inline ProgressManager* gProgressManager = nullptr;

/// The name under which a game is recorded and reported; empty when it has none.
std::string nameOfGame(const Playable& game);

}  // namespace lumka
