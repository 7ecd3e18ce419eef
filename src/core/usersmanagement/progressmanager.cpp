#include "core/usersmanagement/progressmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/navigation.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "usersdata.json";
/// In the order of `StickerState`.
const std::vector<std::string> kStateNames{"TOWIN", "TOPLACE", "PLACED"};

std::string stickerId(int number) { return "sticker" + std::to_string(number); }

/// In any letter case. A state that cannot be read counts as won and not placed, so that the child can place the
/// sticker again.
std::optional<StickerState> stateOf(const Json& json, const RecordPath& path) {
    const std::string state = toUpperCase(textOf(json, path).value_or(""));
    if (const auto found = std::ranges::find(kStateNames, state); found != kStateNames.end())
        return static_cast<StickerState>(found - kStateNames.begin());
    path.readAs(json, kStateNames[static_cast<std::size_t>(StickerState::ToPlace)]);
    return StickerState::ToPlace;
}

/// An entry must hold a completion or a level that can be read; a level that is not there reads as 0.
std::optional<GameEntry> entryOf(const Json& json, const RecordPath& path) {
    if (!json.is_object()) return std::nullopt;
    const auto completed = flagOf(memberOf(json, "completed"), path / "completed");
    const auto level = countOf(memberOf(json, "level"), path / "level");
    if (!completed && !level) return std::nullopt;
    return GameEntry{completed.value_or(GameEntry{}.completed), level.value_or(0)};
}

/// The number of the highest sticker that has been granted.
int highestGranted(const std::map<std::string, StickerState>& stickers) {
    int highest = 0;
    for (int number = 1; number <= ProgressManager::kStickerCount; ++number) {
        const auto found = stickers.find(stickerId(number));
        if (found != stickers.end() && found->second != StickerState::ToWin) highest = number;
    }
    return highest;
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
    // Else the next grants would give stickers that the child already has.
    if (const int highest = highestGranted(record.stickers); record.givenStickers < highest) {
        if (json.contains("givenStickers")) (path / "givenStickers").readAs(json["givenStickers"], highest);
        record.givenStickers = highest;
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

void ProgressManager::save() { file_.save(pData); }

void ProgressManager::gameCompleted(Playable& game, GameResult result) {
    scenes().showOverlay(scenename::kGameCompleted, {.params = std::make_shared<GameCompletedParams>(game, result)});
    if (result.coins > 0) completeGame(pCurrentUser.id, gBookManager->pId, nameOfGame(game), game.pLevel);
}

void ProgressManager::completeGame(int userId, const std::string& bookId, const std::string& gameName, int level,
                                   bool completed) {
    if (bookId.empty() || gameName.empty()) return;
    ProgressRecord& record = pData[userId];
    auto& games = record.books[bookId];
    if (!games.contains(gameName) || games[gameName].level < level) games[gameName] = {completed, level};
    countUp(record.finishedGames);
    save();
}

std::optional<std::string> ProgressManager::giveSticker() {
    ProgressRecord& record = pData[pCurrentUser.id];
    countUp(record.givenStickers);
    if (record.givenStickers > kStickerCount) return std::nullopt;
    const std::string id = stickerId(record.givenStickers);
    // One stored as not won yet is granted too, or the overlay would show a sticker that the album never gets.
    if (StickerState& state = record.stickers.try_emplace(id, StickerState::ToPlace).first->second;
        state == StickerState::ToWin)
        state = StickerState::ToPlace;
    save();
    return id;
}

StickerState ProgressManager::getStickerStatus(const std::string& id) const {
    const auto record = pData.find(pCurrentUser.id);
    if (record == pData.end() || !record->second.stickers.contains(id)) return StickerState::ToWin;
    return record->second.stickers.at(id);
}

void ProgressManager::placeSticker(const std::string& id) {
    if (getStickerStatus(id) == StickerState::ToWin) return;
    pData[pCurrentUser.id].stickers[id] = StickerState::Placed;
    save();
}

}  // namespace lumka
