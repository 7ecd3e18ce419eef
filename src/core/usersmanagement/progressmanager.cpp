#include "core/usersmanagement/progressmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/navigation.h"
#include "platform/text/unicode.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "usersdata.json";
/// In the order of `StickerState`.
const std::vector<std::string> kStateNames{"TOWIN", "TOPLACE", "PLACED"};
/// What else a progress record holds is another version's, and is kept as it was read.
const std::vector<std::string> kBookIds{"dawn", "day", "sunset", "night"};

std::string stickerId(int number) { return "sticker" + std::to_string(number); }

/// In any letter case. A state that cannot be read counts as won and not placed, so that the child can place the
/// sticker again.
std::optional<StickerState> stateOf(const RecordJson& json, const RecordPath& path) {
    const std::string state = toUpperCase(textOf(json, path).value_or(""));
    if (const auto found = std::ranges::find(kStateNames, state); found != kStateNames.end())
        return static_cast<StickerState>(found - kStateNames.begin());
    path.readAs(json, kStateNames[static_cast<std::size_t>(StickerState::ToPlace)]);
    return StickerState::ToPlace;
}

/// A game entry, from what can be read of its completion and level. One that is no object, or that holds neither,
/// is not this app's, and is left alone, as is whatever else an entry holds.
std::optional<GameEntry> entryOf(const RecordJson& json, const RecordPath& path) {
    if (!json.is_object()) return std::nullopt;
    std::optional<bool> completed;
    std::optional<int> level;
    if (json.contains("completed")) completed = understood(json.at("completed"), flagOf, path / "completed");
    if (json.contains("level")) level = understood(json.at("level"), countOf, path / "level");
    if (!completed && !level) return std::nullopt;
    return GameEntry{completed.value_or(GameEntry{}.completed), level.value_or(0)};
}

/// The stickers of the album; keys that name none are not this app's, and are left alone.
void readStickers(const RecordJson& json, std::map<std::string, StickerState>& into, const RecordPath& path) {
    if (!json.is_object()) return path.keep();
    for (int number = 1; number <= ProgressManager::kStickerCount; ++number) {
        const std::string id = stickerId(number);
        if (const auto found = json.find(id); found != json.end()) into[id] = *stateOf(*found, path / id);
    }
}

ProgressRecord readProgress(const RecordJson& json, const RecordPath& path) {
    ProgressRecord record;
    readMember(json, "finishedGames", record.finishedGames, countOf, path);
    readMember(json, "givenStickers", record.givenStickers, countOf, path);
    if (json.contains("stickers")) readStickers(json.at("stickers"), record.stickers, path / "stickers");
    for (const std::string& book : kBookIds) {
        if (!json.contains(book)) continue;
        const RecordJson& games = json.at(book);
        if (!games.is_object()) {
            (path / book).keep();
            continue;
        }
        for (const auto& [game, entry] : games.items()) {
            if (auto read = entryOf(entry, path / book / game)) record.books[book][game] = *read;
        }
    }
    return record;
}

void writeProgress(const ProgressRecord& record, RecordJson& json) {
    for (const auto& [book, games] : record.books) {
        RecordJson& entries = objectMember(json, book);
        for (const auto& [game, entry] : games) {
            RecordJson& into = objectMember(entries, game);
            into["completed"] = entry.completed;
            into["level"] = entry.level;
        }
    }
    json["finishedGames"] = record.finishedGames;
    if (!record.stickers.empty()) {
        RecordJson& stickers = objectMember(json, "stickers");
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
    // The first that the child has not won, so that no sticker missing from the file is out of reach for ever.
    for (int number = 1; number <= kStickerCount; ++number) {
        const std::string id = stickerId(number);
        if (getStickerStatus(id) != StickerState::ToWin) continue;
        record.stickers[id] = StickerState::ToPlace;
        save();
        return id;
    }
    return std::nullopt;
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
