#include "core/usersmanagement/progressmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/navigation.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "usersdata.json";
/// In the order of `StickerState`.
const std::vector<std::string> kStateNames{"TOWIN", "TOPLACE", "PLACED"};

std::optional<StickerState> stateOf(const Json& json) {
    const auto found = std::ranges::find(kStateNames, textOf(json));
    if (found == kStateNames.end()) return std::nullopt;
    return static_cast<StickerState>(found - kStateNames.begin());
}

/// An entry must hold a completion or a level that can be read; a level that is not there reads as 0.
std::optional<GameEntry> entryOf(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto completed = flagOf(memberOf(json, "completed"));
    const auto level = countOf(memberOf(json, "level"));
    if (!completed && !level) return std::nullopt;
    return GameEntry{completed.value_or(GameEntry{}.completed), level.value_or(0)};
}

ProgressRecord readProgress(const Json& json, const RecordPath& path) {
    ProgressRecord record;
    readMember(json, "finishedGames", record.finishedGames, countOf, path);
    readMember(json, "givenStickers", record.givenStickers, countOf, path);
    for (const auto& [key, value] : json.items()) {
        if (key == "stickers") {
            readEntries(value, record.stickers, stateOf, path / key);
        } else if (value.is_object() && key != "finishedGames" && key != "givenStickers") {
            readEntries(value, record.books[key], entryOf, path / key);
        }
    }
    return record;
}

void writeProgress(const ProgressRecord& record, Json& json) {
    for (const auto& [book, games] : record.books) {
        Json& entries = objectMember(json, book);
        for (const auto& [game, entry] : games) {
            Json& into = objectMember(entries, game);
            into["completed"] = entry.completed;
            into["level"] = entry.level;
        }
    }
    json["finishedGames"] = record.finishedGames;
    if (!record.stickers.empty()) {
        Json& stickers = objectMember(json, "stickers");
        for (const auto& [id, state] : record.stickers) stickers[id] = kStateNames[static_cast<std::size_t>(state)];
    }
    json["givenStickers"] = record.givenStickers;
}

}  // namespace

std::string nameOfGame(const Playable& game) {
    return game.pName.value_or(gBookManager->getCurrentSceneName().value_or(""));
}

ProgressManager::ProgressManager() : file_(kFileName, readProgress, writeProgress) {}

void ProgressManager::load() { pData = file_.load(); }

void ProgressManager::save() const { file_.save(pData); }

void ProgressManager::gameCompleted(Playable& game, GameResult result) {
    scenes().showOverlay(scenename::kGameCompleted, {.params = std::make_shared<GameCompletedParams>(game, result)});
    if (result.coins > 0) completeGame(kUserId, gBookManager->pId, nameOfGame(game), game.pLevel);
}

void ProgressManager::completeGame(int userId, const std::string& bookId, const std::string& gameName, int level,
                                   bool completed) {
    if (bookId.empty() || gameName.empty()) return;
    ProgressRecord& record = pData[userId];
    auto& games = record.books[bookId];
    if (!games.contains(gameName) || games[gameName].level < level) games[gameName] = {completed, level};
    ++record.finishedGames;
    save();
}

std::optional<std::string> ProgressManager::giveSticker() {
    ProgressRecord& record = pData[kUserId];
    if (++record.givenStickers > kStickerCount) return std::nullopt;
    const std::string id = "sticker" + std::to_string(record.givenStickers);
    record.stickers.emplace(id, StickerState::ToPlace);
    save();
    return id;
}

StickerState ProgressManager::getStickerStatus(const std::string& id) const {
    const auto record = pData.find(kUserId);
    if (record == pData.end() || !record->second.stickers.contains(id)) return StickerState::ToWin;
    return record->second.stickers.at(id);
}

void ProgressManager::placeSticker(const std::string& id) {
    if (getStickerStatus(id) == StickerState::ToWin) return;
    pData[kUserId].stickers[id] = StickerState::Placed;
    save();
}

}  // namespace lumka
