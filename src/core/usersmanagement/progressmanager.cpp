#include "core/usersmanagement/progressmanager.h"

#include <charconv>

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

/// In any letter case; nothing when it cannot be read.
std::optional<StickerState> stateOf(const RecordJson& json, const RecordPath& path) {
    const std::string state = toUpperCase(textOf(json, path).value_or(""));
    const auto found = std::ranges::find(kStateNames, state);
    if (found == kStateNames.end()) return std::nullopt;
    return static_cast<StickerState>(found - kStateNames.begin());
}

/// The state of a sticker that has been won; one whose state cannot be read counts as won and not placed.
std::optional<StickerState> wonStateOf(const RecordJson& json, const RecordPath& path) {
    const auto state = stateOf(json, path).value_or(StickerState::ToPlace);
    return state == StickerState::ToWin ? std::nullopt : std::optional{state};
}

/// A game entry, from what can be read of its completion and level. One that is no object, or that holds neither,
/// is not this app's, and is left alone, as is whatever else an entry holds.
std::optional<GameEntry> entryOf(const RecordJson& json, const RecordPath& path) {
    if (!json.is_object() || (!json.contains("completed") && !json.contains("level"))) return std::nullopt;
    const std::optional<bool> completed = readableMember(json, "completed", flagOf, path);
    const std::optional<int> level = readableMember(json, "level", countOf, path);
    if (!completed && !level) return std::nullopt;
    return GameEntry{completed.value_or(GameEntry{}.completed), level.value_or(0)};
}

/// The number of the sticker that a key names, as `stickerId` spells it.
std::optional<int> stickerNumberOf(std::string_view key) {
    constexpr std::string_view kPrefix = "sticker";
    if (!key.starts_with(kPrefix)) return std::nullopt;
    const std::string_view digits = key.substr(kPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size() || number < 1 ||
        number > ProgressManager::kStickerCount || stickerId(number) != key)
        return std::nullopt;
    return number;
}

/// The numbers of the stickers that a table names, added to `numbers`.
void addStickerNumbers(const RecordJson* stickers, std::vector<int>& numbers) {
    if (!stickers || !stickers->is_object()) return;
    for (const auto& [key, state] : stickers->items()) {
        if (const auto number = stickerNumberOf(key)) numbers.push_back(*number);
    }
}

/// The stickers of the album, of the last copy in the file that gives their state readably, or won in the backup. A
/// sticker whose state cannot be read counts as won and not placed, so that the child can place it again. Keys that
/// name none are not this app's, and are left alone.
void readStickers(const RecordJson& progress, std::map<std::string, StickerState>& into, const RecordPath& path) {
    const RecordPath album = path / "stickers";
    const auto found = progress.find("stickers");
    const RecordJson* stickers = found == progress.end() ? nullptr : &*found;
    if (stickers && !stickers->is_object()) {
        album.keep();
        stickers = nullptr;
    }
    // Only those named somewhere, so that a record without stickers costs next to nothing.
    std::vector<int> numbers;
    addStickerNumbers(stickers, numbers);
    for (const RecordJson* copy : album.earlier()) addStickerNumbers(copy, numbers);
    addStickerNumbers(album.backup(), numbers);
    std::ranges::sort(numbers);
    const auto [uniqueEnd, end] = std::ranges::unique(numbers);
    numbers.erase(uniqueEnd, end);
    for (const int number : numbers) {
        const std::string id = stickerId(number);
        const RecordPath at = album / id;
        const auto given = stickers ? stickers->find(id) : RecordJson::const_iterator{};
        const bool inFile = stickers && given != stickers->end();
        std::optional<StickerState> state;
        if (inFile) state = stateOf(*given, at);
        if (!state) state = at.fromEarlier(stateOf);
        if (!state || state == StickerState::ToWin) {
            if (const auto won = at.fromBackup(wonStateOf)) state = won;
        }
        if (!state && inFile) {
            at.readAs(*given, kStateNames[static_cast<std::size_t>(StickerState::ToPlace)]);
            state = StickerState::ToPlace;
        }
        if (state) into[id] = *state;
    }
}

/// The games of a book, of the file, of its earlier copies and of its backup, each from the first that gives it.
void readBook(const RecordJson& progress, const std::string& book, std::map<std::string, GameEntry>& into,
              const RecordPath& path) {
    const RecordPath at = path / book;
    if (const auto found = progress.find(book); found != progress.end()) {
        if (found->is_object()) {
            for (const auto& [game, entry] : found->items()) {
                if (auto read = entryOf(entry, at / game)) into[game] = *read;
            }
        } else {
            at.keep();
        }
    }
    const auto addFrom = [&](const RecordJson* games, auto take) {
        if (!games || !games->is_object()) return;
        for (const auto& [game, entry] : games->items()) {
            if (into.contains(game)) continue;
            if (auto read = take(at / game)) into[game] = *read;
        }
    };
    for (const RecordJson* copy : at.earlier())
        addFrom(copy, [](const RecordPath& game) { return game.fromEarlier(entryOf); });
    addFrom(at.backup(), [](const RecordPath& game) { return game.fromBackup(entryOf); });
}

ProgressRecord readProgress(const RecordJson& json, const RecordPath& path) {
    ProgressRecord record;
    readMember(json, "finishedGames", record.finishedGames, countOf, path);
    readMember(json, "givenStickers", record.givenStickers, countOf, path);
    readStickers(json, record.stickers, path);
    for (const std::string& book : kBookIds) {
        std::map<std::string, GameEntry> games;
        readBook(json, book, games, path);
        if (!games.empty()) record.books[book] = std::move(games);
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
