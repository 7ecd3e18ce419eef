#include "core/usersmanagement/progressmanager.h"

#include "core/booksystem/bookmanager.h"
#include "core/navigation.h"
#include "core/usersmanagement/recordsfile.h"

namespace lumka {
namespace {

constexpr const char* kFileName = "usersdata.json";
/// In the order of `StickerState`.
const std::vector<std::string> kStateNames{"TOWIN", "TOPLACE", "PLACED"};

StickerState readState(const Json& json) {
    const auto found = std::ranges::find(kStateNames, json.get<std::string>());
    if (found == kStateNames.end()) throw std::runtime_error("not a sticker's state");
    return static_cast<StickerState>(found - kStateNames.begin());
}

ProgressRecord readProgress(const Json& json) {
    ProgressRecord record;
    for (const auto& [key, value] : entriesOf(json)) {
        if (key == "finishedGames") {
            record.finishedGames = countOf(value);
        } else if (key == "givenStickers") {
            record.givenStickers = countOf(value);
        } else if (key == "stickers") {
            for (const auto& [id, state] : entriesOf(value)) record.stickers[id] = readState(state);
        } else {
            for (const auto& [game, entry] : entriesOf(value))
                record.books[key][game] = {entry.at("completed"), entry.value("level", 0)};
        }
    }
    return record;
}

Json writeProgress(const ProgressRecord& record) {
    Json json;
    for (const auto& [book, games] : record.books) {
        for (const auto& [game, entry] : games)
            json[book][game] = {{"completed", entry.completed}, {"level", entry.level}};
    }
    json["finishedGames"] = record.finishedGames;
    for (const auto& [id, state] : record.stickers) json["stickers"][id] = kStateNames[static_cast<std::size_t>(state)];
    json["givenStickers"] = record.givenStickers;
    return json;
}

}  // namespace

std::string nameOfGame(const Playable& game) {
    return game.pName.value_or(gBookManager->getCurrentSceneName().value_or(""));
}

void ProgressManager::load() { pData = loadRecords(kFileName, readProgress); }

void ProgressManager::save() const { saveRecords(kFileName, pData, writeProgress); }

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
