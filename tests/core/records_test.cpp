/*
 * Checks that coins, stickers, finished games and options outlive damaged files, failed writes,
 * kills and a second running app. Most tests put files into the sandbox's documents folder, boot
 * the app on them, and compare what the managers then hold with what is left on disk. The kill and
 * full disk tests use managers of their own without the app, and the last ones run the app as a
 * separate process. Order matters throughout: a boot reads, repairs and may move files, the first
 * save after it may keep a copy aside, and `printed` collects messages until a test clears it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "core/booksystem/config.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/base/strings.h"
#include "platform/storage/folderhold.h"
#include "platform/storage/jsonstore.h"
#include "platform/storage/lenientjson.h"
#include "support/apprun.h"
#include "support/apptest.h"
#include "support/enginetest.h"
#include "support/fulldisk.h"

namespace lumka {
namespace {

// The exact bytes, or nothing when there is no such file, so that tests can compare copies byte
// for byte and ask for a file's absence in the same way.
std::optional<std::string> document(const std::string& name) { return files().read({name, Directory::Documents}); }
/// Null when the file is missing or is not JSON.
Json table(const std::string& name) { return loadTable({name, Directory::Documents}).value_or(nullptr); }
/// As a records file holds it, in any order of keys.
RecordJson record(const std::string& json) { return RecordJson::parse(json); }

class Records : public AppTest {
protected:
    // A reference into the live manager's data. What has to be compared after another boot must be
    // copied first, as the tests do with `expected`.
    static ProgressRecord& progress() { return gProgressManager->pData[kUserId]; }
};

/// What the child sees of the records: the coins, and the state of every sticker, as a letter each from the first:
/// P placed, T won and to place, . not won.
struct Seen {
    int coins = 0;
    std::string stickers;
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << seen.coins << " coins, stickers " << (seen.stickers.empty() ? "none" : seen.stickers);
    }
};

// Takes the managers as arguments so that the tests that run without the app can use it on
// managers of their own.
Seen seenIn(UsersManager& users, const ProgressManager& progress) {
    Seen now{users.getCurrentUserCoins(), {}};
    for (int number = 1; number <= ProgressManager::kStickerCount; ++number) {
        const StickerState state = progress.getStickerStatus("sticker" + std::to_string(number));
        now.stickers += state == StickerState::Placed ? 'P' : state == StickerState::ToPlace ? 'T' : '.';
    }
    // Stickers not won at the end are dropped, while gaps stay: a first and a third sticker give
    // "P.T" and not a hundred letters. With none won, find_last_not_of returns npos, npos + 1
    // wraps to 0, and the text becomes empty.
    now.stickers.erase(now.stickers.find_last_not_of('.') + 1);
    return now;
}

Seen seen() { return seenIn(*gUsersManager, *gProgressManager); }

// Shows that a worse result does not lower an entry and that a sticker cannot be placed before it
// is won.
TEST_F(Records, EntriesOnlyRiseAndStickersRunOutAtAHundred) {
    gProgressManager->completeGame(kUserId, "dawn", "clock", 2);
    // Lower level and not completed, yet the entry below stays completed at level 2. The game is
    // counted all the same, which makes finishedGames 2.
    gProgressManager->completeGame(kUserId, "dawn", "clock", 1, false);
    // Nothing has been given yet, so this must have no effect: sticker1 is still to be placed at
    // the end.
    gProgressManager->placeSticker("sticker1");
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(gProgressManager->giveSticker(), "sticker" + std::to_string(i));
    // With a hundred stickers given there is none left, and no sticker101 may appear in the file.
    EXPECT_FALSE(gProgressManager->giveSticker());
    gProgressManager->placeSticker("sticker2");

    // Records are keyed by the user id written as text.
    const Json saved = table("usersdata.json").at(std::to_string(gUsersManager->getCurrentUserId()));
    EXPECT_EQ(record(saved["dawn"]["clock"].dump()), record(R"({"completed":true,"level":2})"));
    EXPECT_EQ(saved["finishedGames"], 2);
    EXPECT_EQ(saved["stickers"]["sticker1"], "TOPLACE");
    EXPECT_EQ(saved["stickers"]["sticker2"], "PLACED");
    EXPECT_FALSE(saved["stickers"].contains("sticker101"));
}

TEST_F(Records, TheFirstStartMakesTheUserAndANewUserHasItsFields) {
    EXPECT_EQ(record(*document("users.json")),
              record(R"({"10":{"name":"user1","avatarId":1,"coins":3000,"cards":[],"id":10}})"));
    EXPECT_EQ(gUsersManager->pCurrentUser, 10);
    // Both managers have to agree on the user, since coins and progress are kept in two files
    // under the same id.
    EXPECT_EQ(gProgressManager->pCurrentUser.id, 10);

    // The image has a field of its own that is written when one is given; the record of the first
    // user above has none.
    const UserRecord& made = gUsersManager->createNewUser(2, "me.png", 11);
    EXPECT_EQ(made.name, "user2");
    EXPECT_EQ(record(*document("users.json"))["11"],
              record(R"({"name":"user2","avatarId":2,"avatarImage":"me.png","coins":3000,"cards":[],"id":11})"));
}

TEST_F(Records, AFileThatIsNotAJsonObjectWithoutABackupIsMovedAsideNeverOverAnEarlierCopy) {
    // An object cut short, a list, a text and an empty file. None of them is a JSON object, so
    // none can be used even in part.
    const std::vector<std::string> damaged{R"({"10": {"stickers": {"sticker1": "PLA)", "[1, 2]", R"("10")", ""};
    for (const std::string& file : damaged) {
        for (const std::string name : {"users.json", "usersdata.json"}) {
            sandbox.write("documents/" + name, file);
            // The backup that the previous pass's saves made would otherwise bring the records
            // back.
            std::filesystem::remove(sandbox.path("documents/" + name + ".backup"));
        }
        boot();
        // Giving the first sticker again proves that the app started afresh, and saving it proves
        // that the moved file is not in the way. No coins earned means the starting 3000, which
        // coinsEarned() does not count.
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker1");
        EXPECT_EQ(coinsEarned(), 0);
    }
    for (const std::string name : {"users.json", "usersdata.json"}) {
        // The first copy has no number and the next ones count from 2, so the fourth spoiled file
        // ends as .damaged4 and none has replaced an earlier one.
        EXPECT_EQ(document(name + ".damaged"), damaged[0]);
        EXPECT_EQ(document(name + ".damaged2"), damaged[1]);
        EXPECT_EQ(document(name + ".damaged4"), damaged[3]);
        EXPECT_TRUE(table(name).contains("10"));
    }

    // However many copies there are, there is room for one more, and a file spoiled the same way again adds none.
    constexpr int kCopies = 1001;
    // The loop above left four copies, so the row is filled from 5. The texts all differ from the
    // file spoiled below, which therefore finds no copy equal to itself the first time.
    for (int copy = 5; copy <= kCopies; ++copy)
        sandbox.write("documents/users.json.damaged" + std::to_string(copy), std::to_string(copy));
    const std::string spoiled = R"({"10": )";
    // The first pass adds a copy; the second spoils the file in the same way and has to find that
    // copy again.
    for (int time = 0; time < 2; ++time) {
        sandbox.write("documents/users.json", spoiled);
        std::filesystem::remove(sandbox.path("documents/users.json.backup"));
        boot();
        gUsersManager->addCoinsToCurrentUser(100);
        // A second boot, so that the coins are read from the file and not just remembered.
        boot();
        EXPECT_EQ(coinsEarned(), 100);
    }
    // 1001 copies were there, so the spoiled file goes to number 1002. Number 1003 must be missing
    // although the file was spoiled twice.
    EXPECT_EQ(document("users.json.damaged" + std::to_string(kCopies + 1)), spoiled);
    EXPECT_FALSE(document("users.json.damaged" + std::to_string(kCopies + 2)));
}

TEST_F(Records, OddFilesAreReadAsMeantAndWhatASaveWouldLoseIsKeptAside) {
    // `coins` is put in as raw JSON text, so a sample can pass a text in quotes or a number beyond
    // a double. `more` comes after the usual fields, so a field repeated there is the later of the
    // two and the one that is read.
    const auto user = [](const std::string& coins, const std::string& more = "") {
        return R"({"10": {"name": "user1", "avatarId": 1, "coins": )" + coins + R"(, "cards": [], "id": 10)" + more +
               "}}";
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    // Two files as a start may find them, what the child must then see, and what must stay in the
    // files after a save. Fields left at their defaults say that nothing is won, reported or kept
    // aside.
    struct Case {
        std::string users;
        std::string progress;
        int coins;
        /// As `Seen` spells them.
        std::string stickers;
        // The count as the record holds it, which need not match the number of stickers in the
        // table; some samples make the two differ on purpose.
        int givenStickers = 0;
        /// The number of the sticker that the next grant gives, when it is not the one after `givenStickers`, as
        /// in a file that the app wrote itself; 0 when it gives none.
        std::optional<int> nextSticker;
        /// Whether reading left out or changed a value, and said so.
        bool reports = false;
        /// Whether the first save keeps each file aside as it was read.
        bool usersAside = false;
        bool progressAside = false;
        /// JSON pointers into users.json and usersdata.json of values that the app leaves alone.
        std::vector<std::string> usersKept;
        std::vector<std::string> progressKept;
        // Run right after the first boot, before any reward changes the records.
        std::function<void()> check = [] {};
    };
    // Builds an object in which each sticker is placed, the state in which a grant has nothing
    // left to give.
    std::string allStickersWon = "{";
    for (int number = 1; number <= ProgressManager::kStickerCount; ++number)
        allStickersWon += (number > 1 ? ", \"sticker" : "\"sticker") + std::to_string(number) + "\": \"PLACED\"";
    allStickersWon += "}";
    // Seventy lists inside one another around a 1, nested deeper than reading keeps. It stands
    // under a field the app does not know, so leaving it out must cost nothing else.
    std::string deep = "1";
    for (int depth = 0; depth < 70; ++depth) deep = "[" + deep + "]";
    const std::vector<Case> cases{
        {.users = user("250.0"),
         .progress =
             R"({"10": {"finishedGames": 2.0, "givenStickers": 2e0, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}}})",
         .coins = 250,
         .stickers = "PT",
         .givenStickers = 2,
         .check =
             [] {
                 // 2.0 and 2e0 are whole numbers in another spelling, so they are read as 2 and
                 // nothing is reported or kept aside.
                 EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::Placed);
                 EXPECT_EQ(progress().finishedGames, 2);
             }},
        {.users = user("250"),
         .progress =
             R"({"10": {"dawn": {"clock": {"completed": 1, "level": 2}, "pairs": {"completed": 0, "level": 1}}}})",
         .coins = 250,
         .check =
             [] {
                 // 1 and 0 are taken for true and false, again without a report.
                 EXPECT_EQ(progress().books["dawn"]["clock"], (GameEntry{true, 2}));
                 EXPECT_EQ(progress().books["dawn"]["pairs"], (GameEntry{false, 1}));
             }},
        // What a later version adds is kept, even where it looks like a book or a game.
        {.users = user("\"250\"", R"(, "pet": {"name": "Tom"}, "avatarImage": "me.png")"),
         .progress =
             R"({"10": {"lastPlayed": "dawn", "settings": {"theme": "dark"}, "dawn": {"clock": {"completed": true,
             "level": 1, "stars": 3}, "road": {"stars": 3}}, "finishedGames": 1}})",
         .coins = 250,
         .usersKept = {"/10/pet", "/10/avatarImage"},
         .progressKept = {"/10/lastPlayed", "/10/settings", "/10/dawn/clock/stars", "/10/dawn/road"},
         .check =
             [] {
                 // `settings` looks like a book and `road` like a game, but neither holds a
                 // readable result, so the clock's entry is the one that gets into the records.
                 // The others stay in the file untouched.
                 EXPECT_EQ(progress().books, (decltype(progress().books){{"dawn", {{"clock", {true, 1}}}}}));
             }},
        // Keys that are no user id are not the app's, and are kept; a record that cannot be read is left out.
        {.users =
             R"({"11": "odd", "10": {"coins": 40, "name": "user1"}, "12": {"coins": "many"}, "ten": {}, "010": {}})",
         .progress = R"({"11": [1], "10": {"givenStickers": 1, "stickers": {"sticker1": "TOPLACE"}}})",
         .coins = 40,
         .stickers = "T",
         .givenStickers = 1,
         .reports = true,
         .usersAside = true,
         .progressAside = true,
         .usersKept = {"/ten", "/010"}},
        {.users = user("\"many\"", R"(, "name": 5)"),
         .progress = R"({"10": {}})",
         .coins = 3000,
         .reports = true,
         .usersAside = true},
        {.users = user("-5"),
         .progress =
             R"({"10": {"finishedGames": -1, "givenStickers": "3", "stickers": {"sticker1": "GOLD", "sticker2": "PLACED",
             "sticker3": 7}, "dawn": {"clock": "won", "pairs": {"level": 1.5}, "road": {"stars": 3}}, "night": 4}})",
         .coins = 0,
         .stickers = "TPT",
         .givenStickers = 3,
         .reports = true,
         .usersAside = true,
         .progressAside = true,
         .progressKept = {"/10/night", "/10/dawn/road", "/10/dawn/clock"},
         .check =
             [] {
                 // States that cannot be read, here a word and a number, become stickers to place,
                 // so the child does not lose what may have been won.
                 EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::ToPlace);
                 EXPECT_EQ(gProgressManager->getStickerStatus("sticker2"), StickerState::Placed);
                 EXPECT_EQ(gProgressManager->getStickerStatus("sticker3"), StickerState::ToPlace);
                 // `pairs` has no completed field and a level of 1.5, which gives a completed game
                 // at level 1. `clock` is a text and `road` has no result, so neither makes an
                 // entry.
                 EXPECT_EQ(progress().books["dawn"], (std::map<std::string, GameEntry>{{"pairs", {true, 1}}}));
             }},
        {.users = user("5210.5"),
         .progress = R"({"10": {"givenStickers": 2, "stickers": {"sticker1": "placed", "sticker2": "toPlace"}}})",
         .coins = 5210,
         .stickers = "PT",
         .givenStickers = 2,
         .reports = true,
         .usersAside = true,
         .check = [] { EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::Placed); }},
        {.users = user("99999999999"),
         .progress = R"({"10": {"finishedGames": 2147483647, "givenStickers": 2147483647}})",
         .coins = kMost,
         .givenStickers = kMost,
         .nextSticker = 1,
         .reports = true,
         .usersAside = true},
        {.users = user("-20"),
         .progress =
             R"({"10": {"givenStickers": "many", "stickers": {"sticker1": "PLACED", "sticker2": "TOWIN", "sticker3": "TOPLACE"}}})",
         .coins = 0,
         .stickers = "P.T",
         .nextSticker = 2,
         .reports = true,
         .usersAside = true,
         .progressAside = true},
        // A grant gives the first sticker that the child has not won, so that no sticker missing from the file,
        // or stored out of turn, is out of reach.
        {.users = user("10"),
         .progress =
             R"({"10": {"givenStickers": 1, "stickers": {"sticker1": "PLACED", "sticker2": "TOWIN", "sticker5": "ToWin"}}})",
         .coins = 10,
         .stickers = "P",
         .givenStickers = 1},
        {.users = user("10"),
         .progress =
             R"({"10": {"givenStickers": 3, "stickers": {"sticker1": "PLACED", "sticker2": "PLACED", "sticker3": "TOPLACE",
             "sticker4": "PLACED", "sticker50": "TOPLACE"}}})",
         .coins = 10,
         .stickers = "PPTP" + std::string(45, '.') + "T",
         .givenStickers = 3,
         .nextSticker = 5},
        // A name that an old editor wrote costs only its odd byte.
        {.users = user("250", ", \"name\": \"Jos\xe9\""),
         .progress = R"({"10": {}})",
         .coins = 250,
         .reports = true,
         .usersAside = true},
        // Each value of a game entry that cannot be read is told of, and the rest of the entry kept.
        {.users = user("10"),
         .progress =
             R"({"10": {"dawn": {"clock": {"completed": "no", "level": 2}, "moles": {"completed": 2, "stars": 1}}}})",
         .coins = 10,
         .reports = true,
         .progressAside = true,
         .progressKept = {"/10/dawn/moles/stars"},
         .check =
             [] {
                 // The clock's "no" cannot be read, so completed falls back to true beside its
                 // level of 2. Nothing readable is left of `moles`, so it has no entry at all,
                 // though its stars stay in the file.
                 EXPECT_EQ(progress().books["dawn"], (std::map<std::string, GameEntry>{{"clock", {true, 2}}}));
             }},
        {.users = user("10"),
         .progress = R"({"10": {"dawn": {"pairs": {"completed": true, "level": "high"}}}})",
         .coins = 10,
         .reports = true,
         .progressAside = true,
         .check =
             [] {
                 // An unreadable level becomes 0 and does not take the completed mark with it.
                 EXPECT_EQ(progress().books["dawn"], (std::map<std::string, GameEntry>{{"pairs", {true, 0}}}));
             }},
        {.users = user("10"),
         .progress = R"({"10": {"givenStickers": 5, "stickers": {"sticker1": "PLACED", "sticker2": "PLACED",
             "sticker3": "TOPLACE"}}})",
         .coins = 10,
         .stickers = "PPT",
         .givenStickers = 5,
         .nextSticker = 4},
        // A value that cannot be held as it stands costs only itself.
        {.users = user("1e400", R"(, "pet": {"name": "Tom"}, "owes": -1e400, "motto": "\ud800!")"),
         .progress = R"({"10": {"givenStickers": 1, "stickers": {"sticker1": "PLACED"}, "later": )" + deep + "}}",
         .coins = kMost,
         .stickers = "P",
         .givenStickers = 1,
         .reports = true,
         .usersAside = true,
         .progressAside = true,
         .usersKept = {"/10/pet"}},
        // Of a key given twice, the last is read.
        {.users = user("10"),
         .progress = R"({"10": {"givenStickers": 1, "stickers": {"sticker1": "PLACED", "sticker1": "TOWIN"}}})",
         .coins = 10,
         .givenStickers = 1,
         .nextSticker = 1,
         .reports = true,
         .progressAside = true},
        // What is not a sticker or a game of the app's is left alone; what a save replaces is kept aside first.
        {.users = user("10"),
         .progress = R"({"10": {"givenStickers": 10, "stickers": 5, "day": 5}})",
         .coins = 10,
         .givenStickers = 10,
         .nextSticker = 1,
         .reports = true,
         .progressAside = true},
        {.users = user("10"),
         .progress = R"({"10": {"givenStickers": 1, "stickers": {"sticker1": "PLACED", "medal": "GOLD"},
             "dawn": {"clock": {"completed": true, "level": 1}, "notes": "x", "list": [1]}}})",
         .coins = 10,
         .stickers = "P",
         .givenStickers = 1,
         .progressKept = {"/10/stickers/medal", "/10/dawn/notes", "/10/dawn/list"}},
        {.users = user("10"),
         .progress = R"({"10": {"givenStickers": 100, "stickers": )" + allStickersWon + "}}",
         .coins = 10,
         .stickers = std::string(ProgressManager::kStickerCount, 'P'),
         .givenStickers = 100,
         .nextSticker = 0},
        // A number with more digits than a double keeps is rewritten only once the file is kept aside.
        {.users = user("10", R"(, "serial": 123456789012345678901234567890)"),
         .progress = R"({"10": {}})",
         .coins = 10,
         .reports = true,
         .usersAside = true},
        // U+0000 is a character like any other.
        {.users = user("10", R"(, "nickname": "Ann\u0000e")"),
         .progress = R"({"10": {}})",
         .coins = 10,
         .usersKept = {"/10/nickname"}},
        // Zero bytes after the whole text, as a power cut may leave them.
        {.users = user("10") + std::string(16, '\0'),
         .progress = R"({"10": {"givenStickers": 1, "stickers": {"sticker1": "PLACED"}}})" + std::string(16, '\0'),
         .coins = 10,
         .stickers = "P",
         .givenStickers = 1,
         .reports = true,
         .usersAside = true,
         .progressAside = true},
        // A number beyond what a double holds is read at the end its size says, whatever its exponent's sign.
        {.users = user("0." + std::string(400, '0') + "1e5"),
         .progress = R"({"10": {}})",
         .coins = 0,
         .reports = true,
         .usersAside = true},
        {.users = user("1" + std::string(400, '0') + "e-10"),
         .progress = R"({"10": {}})",
         .coins = kMost,
         .reports = true,
         .usersAside = true},
        // A key that a repair makes alike another costs neither of them, whether a byte or an escape is repaired.
        {.users = user("10", ", \"\xff\": 1, \"\xef\xbf\xbd\": 2"),
         .progress = R"({"10": {}})",
         .coins = 10,
         .reports = true,
         .usersAside = true,
         .usersKept = {"/10/\xef\xbf\xbd", "/10/\xef\xbf\xbd (2)"}},
        {.users = user("10", R"(, "pet\ud800": "cat", "pet\ufffd": "dog")"),
         .progress = R"({"10": {}})",
         .coins = 10,
         .reports = true,
         .usersAside = true,
         .usersKept = {"/10/pet\xef\xbf\xbd", "/10/pet\xef\xbf\xbd (2)"}},
        // Numbers in their shortest spelling are read whole, as are those that a save writes.
        {.users = user("10", R"(, "ratio": 1e23, "small": 4.91e-6, "share": 0.012070000000000001)"),
         .progress = R"({"10": {"later": 8.45e21}})",
         .coins = 10,
         .usersKept = {"/10/ratio", "/10/small", "/10/share"},
         .progressKept = {"/10/later"}},
        // A later version's cards are kept as they were.
        {.users = R"({"10": {"name": "user1", "avatarId": 1, "coins": 10, "cards": [{"id": 3}], "id": 10}})",
         .progress = R"({"10": {}})",
         .coins = 10,
         .usersKept = {"/10/cards"}},
    };
    // Counts stop at the largest int, as adding one there would overflow. The sample with
    // 2147483647 finished games needs this.
    const auto oneMore = [](int count) { return count == kMost ? count : count + 1; };
    /// Whether reading left out or changed a value; and with `orKept`, whether it found one that it keeps.
    const auto reportedOddValues = [this](bool orKept) {
        // These are pieces of the messages that reading prints, so a change in their wording has
        // to be made here as well.
        return wasPrinted(" left out") || wasPrinted(" read as ") || wasPrinted(" the last is read") ||
               (orKept && wasPrinted(" kept as it stands"));
    };
    const std::vector<std::string> names{"users.json", "usersdata.json"};
    // Each sample is read, rewarded, saved and read twice more, so that faults of reading and of
    // saving both show.
    for (const Case& sample : cases) {
        // Puts both files into the message of a failure, since the samples have no names.
        SCOPED_TRACE(sample.users + "\n" + sample.progress);
        for (const std::string& name : names) {
            // Copies and backups left by the sample before would mislead this one: a copy would
            // turn .damaged into .damaged2, and a backup would fill in values that the file lacks.
            for (const std::string beside : {".damaged", ".damaged2", ".backup", ".backup.damaged"})
                std::filesystem::remove(sandbox.path("documents/" + name + beside));
        }
        sandbox.write("documents/users.json", sample.users);
        sandbox.write("documents/usersdata.json", sample.progress);
        printed.clear();
        boot();
        // The child's view is checked first, before the records behind it, so a wrong repair shows
        // as coins or stickers lost.
        EXPECT_EQ(seen(), (Seen{sample.coins, sample.stickers}));
        EXPECT_EQ(progress().givenStickers, sample.givenStickers);
        EXPECT_EQ(reportedOddValues(true), sample.reports);
        sample.check();

        // A copy of what was read. The changes that the rewards should make are applied to it by
        // hand below, and the result is compared with what the next boot reads.
        ProgressRecord expected = progress();
        // The three calls save both files: coins go to users.json, and the sticker and the game go
        // to usersdata.json.
        gUsersManager->addCoinsToCurrentUser(5);
        const auto granted = gProgressManager->giveSticker();
        gProgressManager->completeGame(kUserId, "day", "balloons", 1);
        expected.finishedGames = oneMore(expected.finishedGames);
        // Unless a sample says otherwise, the next sticker follows the count: 2 given means
        // sticker3. A sample with gaps names the first one not won instead.
        const int next = sample.nextSticker.value_or(oneMore(sample.givenStickers));
        // Out of range means that no sticker may be granted: 0 when all are won, or a number past
        // the last one.
        if (next > 0 && next <= ProgressManager::kStickerCount) {
            EXPECT_EQ(granted, "sticker" + std::to_string(next));
            expected.stickers["sticker" + std::to_string(next)] = StickerState::ToPlace;
        } else {
            EXPECT_FALSE(granted);
        }
        // The count rises even when there was no sticker left to give, from 100 to 101 in the
        // sample with all of them placed.
        expected.givenStickers = oneMore(expected.givenStickers);
        // Makes the book if it is missing, also in the sample whose file has a 5 under that name.
        expected.books["day"]["balloons"] = {true, 1};
        for (const auto& [name, original, aside] : {std::tuple{names[0], sample.users, sample.usersAside},
                                                    std::tuple{names[1], sample.progress, sample.progressAside}}) {
            // An exact copy when the save would lose something, and no file at all when it would
            // not.
            EXPECT_EQ(document(name + ".damaged"), aside ? std::optional{original} : std::nullopt) << name;
            EXPECT_EQ(wasPrinted(name + " is kept as it was read in " + name + ".damaged"), aside) << name;
        }

        printed.clear();
        boot();
        // The test compares with kMost - 5 because adding 5 first could overflow. A sample that
        // starts at the largest int stays there.
        EXPECT_EQ(gUsersManager->getCurrentUserCoins(), sample.coins > kMost - 5 ? kMost : sample.coins + 5);
        EXPECT_TRUE(progress() == expected);
        EXPECT_FALSE(wasPrinted("moved aside"));
        // Values that are kept as they stand may be reported at each start, so they are not asked
        // about here.
        EXPECT_FALSE(reportedOddValues(false)) << "the save wrote what was read";
        for (const auto& [name, original, kept] : {std::tuple{names[0], sample.users, sample.usersKept},
                                                   std::tuple{names[1], sample.progress, sample.progressKept}}) {
            for (const std::string& pointer : kept) {
                const RecordJson::json_pointer at{pointer};
                // The original is read leniently because it may not be strict JSON, with a bad
                // byte or a key given twice. The saved file has to parse strictly.
                EXPECT_EQ(record(*document(name)).at(at), readLeniently(original)->value.at(at)) << name << pointer;
            }
        }
        // Nor is anything copied aside again.
        gUsersManager->addCoinsToCurrentUser(1);
        // The same result as before, so the book's entry does not change but the file is saved
        // again.
        gProgressManager->completeGame(kUserId, "day", "balloons", 1);
        for (const auto& [name, aside] : {std::pair{names[0], sample.usersAside}, {names[1], sample.progressAside}}) {
            EXPECT_EQ(document(name + ".damaged").has_value(), aside) << name;
            EXPECT_FALSE(document(name + ".damaged2")) << name;
        }
        // Taken after the extra coin and compared with one more boot, so that a file which changes
        // slowly from start to start would be found.
        const Seen saved = seen();
        boot();
        EXPECT_EQ(seen(), saved) << "the start after that";
    }
}

TEST_F(Records, ASaveThatFailsChangesNothingOnDiskAndTheNextOneWritesEverything) {
    gUsersManager->addCoinsToCurrentUser(10);
    EXPECT_EQ(gProgressManager->giveSticker(), "sticker1");
    // The three files are saved by different managers, and each has to cope with a failed write by
    // itself.
    const std::vector<std::string> names{"users.json", "usersdata.json", "options.cfg"};
    std::vector<std::optional<std::string>> before;
    for (const std::string& name : names) before.push_back(document(name));
    printed.clear();
    {
        // Writes fail while this object lives. The braces end it before the later saves, which
        // must succeed.
        const FullDisk full;
        gUsersManager->addCoinsToCurrentUser(5);
        // Each file gets two saves that fail, so that the count below can show a failure is
        // reported once and not at each attempt.
        gUsersManager->addCoinsToCurrentUser(5);
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker2");
        gProgressManager->placeSticker("sticker1");
        gConfig->setMusicOn(false);
        gConfig->setMusicOn(false);
    }
    // Gives the app a few frames to go on after the failures.
    step(10);
    // The rewards still count in memory: 10 coins from before and twice 5 from the full disk.
    EXPECT_EQ(coinsEarned(), 20);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The files have to hold what they held before, byte for byte, and no half-written .part
        // file may stay beside them.
        EXPECT_EQ(document(names[i]), before[i]) << names[i];
        EXPECT_FALSE(files().exists({names[i] + ".part", Directory::Documents}));
        EXPECT_EQ(std::ranges::count_if(printed, [&](const auto& line) { return line.starts_with(names[i] + ": "); }),
                  1)
            << names[i];
    }

    // One successful save a file must also write the changes that failed before it.
    gUsersManager->addCoinsToCurrentUser(1);
    EXPECT_EQ(gProgressManager->giveSticker(), "sticker3");
    // Sets the language to what it already is, simply to have the options saved; the music setting
    // from the full disk goes along.
    gConfig->setLanguage(gConfig->getLanguage());
    boot();
    // 10, 5, 5 and 1, read from disk after the boot.
    EXPECT_EQ(coinsEarned(), 21);
    EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::Placed);
    EXPECT_EQ(gProgressManager->getStickerStatus("sticker2"), StickerState::ToPlace);
    EXPECT_FALSE(gConfig->getMusicOn());
}

/// Without the app, which is not needed to save.
class KilledSaves : public EngineTest {};

TEST_F(KilledSaves, LeaveTheOldRecordOrTheNewOneWhole) {
    // The app does not know `pet`, so its survival shows that a save carries unknown fields over
    // even when it is cut off.
    sandbox.write("documents/users.json", R"({"10": {"coins": 0, "pet": "cat"}})");
    // Made before the fork but loaded in the child, so that each child starts from the disk and
    // not from what the parent remembers.
    UsersManager users;
    ProgressManager progress;
    // A new seed for each run tries other moments; the trace shows it when a check fails, so that
    // the draws can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    constexpr int kKills = 200;
    int coins = 0;
    int finishedGames = 0;
    int killsInAWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::array<int, 2> saved{};
        // The child uses the pipe to tell that it has saved once.
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // As the app would after a crash: from what is on disk.
            users.load();
            progress.load();
            // The ten seconds are a bound in case the kill does not come, so that no child goes on
            // writing for good.
            for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
                // Both files are saved again and again, so the kill may fall into a write of
                // either, or between the two.
                users.addCoinsToCurrentUser(1);
                progress.completeGame(kUserId, "dawn", "clock", 1);
                // The byte sent is the zero that ends the empty text. Setting the descriptor to -1
                // after it keeps the child from writing again into a pipe that the parent closes.
                if (saved[1] >= 0 && ::write(saved[1], "", 1) == 1) saved[1] = -1;
            }
            // Leaves at once, without running the destructors and exit handlers that the child
            // copied from the test process.
            _exit(0);
        }
        // Killed at a random moment once it has saved, so that every round sees a new record.
        ::close(saved[1]);
        char byte = 0;
        // The parent closed its own writing end before this, so a child that dies without saving
        // makes the read return 0 and not wait for ever.
        const bool hasSaved = ::read(saved[0], &byte, 1) == 1;
        ::close(saved[0]);
        // Up to 3 milliseconds after the first save, which spreads the kills over the later ones.
        std::this_thread::sleep_for(std::chrono::microseconds{std::uniform_int_distribution{0, 3000}(random)});
        ::kill(child, SIGKILL);
        int status = 0;
        // Nothing may be read before the child is gone, or its last write could still be under
        // way.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended by itself was not killed in its work, and the round would prove
        // nothing.
        ASSERT_TRUE(hasSaved && WIFSIGNALED(status)) << "the child did not save, or saved for ten seconds unkilled";

        const Json usersFile = table("users.json");
        const Json progressFile = table("usersdata.json");
        // Read strictly, so a file cut off in the middle fails here. Old or new, it has to be
        // whole.
        ASSERT_TRUE(usersFile.is_object()) << document("users.json").value_or("no file");
        ASSERT_TRUE(progressFile.is_object()) << document("usersdata.json").value_or("no file");
        EXPECT_EQ(usersFile["10"]["pet"], "cat");
        const int coinsNow = usersFile["10"]["coins"];
        const int finishedNow = progressFile["10"]["finishedGames"];
        // The child loaded the last round's values and saved at least once before the kill, so
        // both numbers must have grown. An equal number would mean that a finished save was lost.
        ASSERT_GT(coinsNow, coins);
        ASSERT_GT(finishedNow, finishedGames);
        coins = coinsNow;
        finishedGames = finishedNow;
        // The next start removes what the kill left unfinished.
        killsInAWrite += std::ranges::any_of(std::filesystem::directory_iterator{sandbox.path("documents")},
                                             [](const auto& entry) { return entry.path().extension() == ".part"; });
    }
    // A .part file left behind shows that a kill hit a write in progress. If none did in 200
    // rounds, the checks above tested nothing but finished saves.
    EXPECT_GT(killsInAWrite, 0);
    // A last start, which has to clear away what the last kill left.
    users.load();
    progress.load();
    // A kill between a file's write and its backup's leaves the backup one write behind, which only the latest
    // copy keeps.
    for (const auto& entry : std::filesystem::directory_iterator{sandbox.path("documents")}) {
        // Besides the files and their backups, a .previous copy may be there, since a kill can
        // leave a backup that differs from its file.
        const std::string name = entry.path().filename();
        EXPECT_TRUE(name.ends_with(".json") || name.ends_with(".json.backup") || name.ends_with(".json.previous"))
            << name << " is left beside the records";
    }
    // Puts the numbers into the test report, where they tell how hard the run tried the saves.
    RecordProperty("killsInAWrite", killsInAWrite);
    RecordProperty("coinsSaved", coins);
}

/// Files read in part beside good backups: the coins and two stickers come from the backups, and the first save
/// after them rewrites the files. Each case cuts that save off somewhere, and the next two starts, with a reward and a
/// save between, must show the child what was there before it, or after it, and keep every byte that either held.
class FirstSaveCutOff : public KilledSaves {
protected:
    // The coins cannot be read, so the 5000 can come from nowhere but the backup. The pet stands
    // in this file alone, so neither file may be dropped for the other.
    static constexpr std::string_view kOddUsers = R"({"10": {"name": "Mia", "coins": "many", "pet": "cat"}})";
    static constexpr std::string_view kUsersBackup =
        R"({"10": {"name": "Mia", "avatarId": 1, "coins": 5000, "id": 10}})";
    // The stickers and the book are numbers where tables belong; the count of 3 is readable and
    // agrees with the backup's album.
    static constexpr std::string_view kOddProgress = R"({"10": {"givenStickers": 3, "stickers": 7, "dawn": 5}})";
    static constexpr std::string_view kProgressBackup =
        R"({"10": {"givenStickers": 3, "stickers": {"sticker1": "PLACED", "sticker2": "PLACED", "sticker3": "TOPLACE"},
            "dawn": {"clock": {"completed": true, "level": 1}}}})";
    const Seen before{5000, "PPT"};
    // The reward adds 25 coins and the fourth sticker, which is won and still to be placed.
    const Seen after{5025, "PPTT"};

    void putOddFilesBesideGoodBackups() {
        // The whole folder is emptied, because copies made by the round before would count as
        // holding the bytes.
        std::filesystem::remove_all(sandbox.path("documents"));
        for (const auto& [name, bytes] : {std::pair{"users.json", kOddUsers},
                                          {"users.json.backup", kUsersBackup},
                                          {"usersdata.json", kOddProgress},
                                          {"usersdata.json.backup", kProgressBackup}})
            sandbox.write(std::string{"documents/"} + name, std::string{bytes});
    }
    /// A start that reads the odd files and gives the child a reward, which saves.
    static void startAndReward() {
        // Managers that live for this call alone, so a later start knows nothing but what is on
        // disk.
        UsersManager users;
        ProgressManager progress;
        users.load();
        progress.load();
        users.addCoinsToCurrentUser(25);
        progress.giveSticker();
    }
    /// Follows the records through two more starts, with a reward between.
    void expectBeforeOrAfter(const std::string& when) {
        SCOPED_TRACE(when);
        // Checked before anything is loaded as well, since the cut-off save itself must not have
        // destroyed any of the four texts.
        expectEveryByteHeld();
        UsersManager users;
        ProgressManager progress;
        users.load();
        progress.load();
        const Seen first = seenIn(users, progress);
        // Coins and stickers are judged apart because they are in two files. A cut between the two
        // saves may leave 5025 coins beside the old album, and that is allowed.
        EXPECT_TRUE(first.coins == before.coins || first.coins == after.coins) << first;
        EXPECT_TRUE(first.stickers == before.stickers || first.stickers == after.stickers) << first;
        // Read twice, it stays the same.
        expectEveryByteHeld();
        users.addCoinsToCurrentUser(1);
        // The album has no gaps, so its length gives the next number: "PPT" leads to sticker4 and
        // "PPTT" to sticker5.
        EXPECT_EQ(progress.giveSticker(), "sticker" + std::to_string(first.stickers.size() + 1));
        // Fresh managers again, so that the reward is read back from the files.
        UsersManager usersLater;
        ProgressManager progressLater;
        usersLater.load();
        progressLater.load();
        // Exactly one coin and one sticker more than the start before it showed, which rules out
        // falling back to older records.
        EXPECT_EQ(seenIn(usersLater, progressLater), (Seen{first.coins + 1, first.stickers + 'T'}));
        expectEveryByteHeld();
    }
    // Looks for each of the four original texts as the full content of some file. The name does
    // not matter, as a text may have moved to a copy kept aside.
    void expectEveryByteHeld() {
        std::vector<std::string> held;
        for (const auto& entry : std::filesystem::directory_iterator{sandbox.path("documents")})
            held.push_back(*files().read({entry.path().filename(), Directory::Documents}));
        for (const std::string_view bytes : {kOddUsers, kUsersBackup, kOddProgress, kProgressBackup})
            EXPECT_GT(std::ranges::count(held, bytes), 0) << "no file holds " << bytes;
    }
};

TEST_F(FirstSaveCutOff, ByAKillLeavesTheOldRecordsOrTheNewOnesThroughTwoStarts) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    // Long enough for a save, so that kills fall before it, within each of its steps and after it.
    const auto saving = [this] {
        putOddFilesBesideGoodBackups();
        const auto start = std::chrono::steady_clock::now();
        startAndReward();
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }();
    constexpr int kKills = 100;
    for (int kill = 0; kill < kKills; ++kill) {
        putOddFilesBesideGoodBackups();
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The byte goes out before the start, so the parent's clock begins with it. Afterwards
            // the child waits to be killed, even when its save is long done.
            if (::write(started[1], "", 1) == 1) startAndReward();
            ::pause();
            _exit(0);
        }
        ::close(started[1]);
        char byte = 0;
        // Waits until the child runs, so that the time the fork takes is not part of the delay.
        ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::close(started[0]);
        // Up to one and a half times the measured length: for a save of 4000 us the kills fall
        // between 0 and 6000 us, the last third of them after it.
        const auto wait = std::uniform_int_distribution<long>{0, saving.count() * 3 / 2}(random);
        std::this_thread::sleep_for(std::chrono::microseconds{wait});
        ::kill(child, SIGKILL);
        // The checks below write to the same folder, so the child has to be gone first.
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        expectBeforeOrAfter("killed " + std::to_string(wait) + " us into the start");
        // Later rounds empty the folder, so the loop stops while the files of the failed one are
        // still there.
        if (HasFailure()) break;
    }
}

TEST_F(FirstSaveCutOff, ByAFullDiskLeavesTheOldRecordsOrTheNewOnesThroughTwoStarts) {
    // Each write larger than the room left fails, so that every step of the save in turn is the first to fail.
    for (rlim_t room = FullDisk::kBytes; room < 400; room += 8) {
        // Written before the limit applies, as these files must arrive whole.
        putOddFilesBesideGoodBackups();
        {
            // Ends with the inner braces, so that the two starts that follow can save without a
            // limit.
            const FullDisk full{room};
            startAndReward();
        }
        expectBeforeOrAfter("with room for " + std::to_string(room) + " bytes a file");
        if (HasFailure()) break;
    }
}

TEST_F(Records, TheOptionsFileKeepsWhatItDoesNotKnowAndABrokenOneWithoutABackupIsMovedAside) {
    // Spelled as the app writes it, down to the spaces, so that a save can be compared byte for
    // byte.
    const std::string ours =
        "<?xml version=\"1.0\"?>\n<config>\n  <language>de</language>\n  <music>true</music>\n"
        "  <voice>false</voice>\n  <text>true</text>\n";
    // An element that the app does not know, with an attribute and a text, both of which must
    // outlast a save.
    const std::string later = "  <stars count=\"3\">many</stars>\n";
    sandbox.write("documents/options.cfg", ours + later + "</config>");
    boot();
    EXPECT_FALSE(gConfig->pIsFirst);
    EXPECT_FALSE(gConfig->getVoiceOn());
    // Music is on already, so the save changes no value, and the file must come out exactly as it
    // was.
    gConfig->setMusicOn(true);
    EXPECT_EQ(document("options.cfg"), ours + later + "</config>");

    // An element that is not closed, a text that is no XML, and sound XML under another root name.
    const std::vector<std::string> broken{"<config>", "\xff garbage", "<options><music>false</music></options>"};
    for (const std::string& file : broken) {
        sandbox.write("documents/options.cfg", file);
        std::filesystem::remove(sandbox.path("documents/options.cfg.backup"));
        boot();
        // The app takes this for a first start with default options. The third file shows that its
        // music setting is not picked up from under a foreign root.
        EXPECT_TRUE(gConfig->pIsFirst);
        EXPECT_TRUE(gConfig->getMusicOn());
    }
    EXPECT_EQ(document("options.cfg.damaged"), broken[0]);
    EXPECT_EQ(document("options.cfg.damaged2"), broken[1]);
    EXPECT_EQ(document("options.cfg.damaged3"), broken[2]);
    // After a broken file a whole new one with the defaults is in its place.
    EXPECT_TRUE(document("options.cfg")->ends_with("<text>true</text>\n</config>"));

    // What reading drops is kept aside before a save, once, and only one copy is kept of the same file.
    const std::vector<std::string> odd{"<config><language>zh Hans</language></config>",
                                       "<config version=\"2\"><language>de</language></config>",
                                       "<config><music>false</music><music>true</music></config>"};
    for (const std::string& file : odd) {
        SCOPED_TRACE(file);
        for (const std::string copy : {".damaged", ".damaged2"})
            std::filesystem::remove(sandbox.path("documents/options.cfg" + copy));
        // The second pass brings the same file back, and its copy is already there, so no
        // .damaged2 may appear.
        for (int time = 0; time < 2; ++time) {
            sandbox.write("documents/options.cfg", file);
            printed.clear();
            boot();
            EXPECT_TRUE(wasPrinted("options.cfg: ") && wasPrinted(" is left out"));
            // The copy is made by the save, not by the start, so a setting has to be changed
            // first.
            gConfig->setVoiceOn(false);
            EXPECT_EQ(document("options.cfg.damaged"), file);
            EXPECT_FALSE(document("options.cfg.damaged2"));
        }
        printed.clear();
        boot();
        // After the save there is nothing odd left to tell of. The text after << is evaluated on
        // failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(printed.empty()) << printed.front();
    }
}

TEST_F(Records, ASpoiledOrVanishedFileComesBackFromItsBackupAndStaysBack) {
    const std::vector<std::string> names{"users.json", "usersdata.json", "options.cfg"};
    // Keeps the first half of the file, which leaves an object or element without its end.
    const auto cut = [](const std::string& name) {
        const std::string whole = *document(name);
        files().write({name, Directory::Documents}, whole.substr(0, whole.size() / 2));
    };
    struct Spoiling {
        std::string what;
        std::function<void(const std::string& name)> spoil;
    };
    // A cut file is still there and has to be moved aside; a removed one leaves nothing to keep.
    // Both must lead to the backup.
    const std::vector<Spoiling> spoilings{
        {"cut short", cut},
        {"removed", [this](const std::string& name) { std::filesystem::remove(sandbox.path("documents/" + name)); }},
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.what);
        std::filesystem::remove_all(sandbox.path("documents"));
        sandbox.write("documents/users.json", R"({"10": {"name": "user1", "coins": 1234, "id": 10}})");
        sandbox.write("documents/usersdata.json",
                      R"({"10": {"givenStickers": 2, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}}})");
        sandbox.write("documents/options.cfg", "<config><language>de</language><music>false</music></config>");
        boot();
        // These saves bring the backups up to date, so what comes back must include the rewards
        // and not just the files as they were first written.
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker3");
        gProgressManager->placeSticker("sticker2");
        gUsersManager->addCoinsToCurrentUser(6);

        const auto expectAllBack = [](const std::string& start) {
            // The 1234 coins from the file and the 6 added.
            EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 1240) << start;
            for (const auto& [id, state] : {std::pair{"sticker1", StickerState::Placed},
                                            {"sticker2", StickerState::Placed},
                                            {"sticker3", StickerState::ToPlace}})
                EXPECT_EQ(gProgressManager->getStickerStatus(id), state) << start << ", " << id;
            EXPECT_EQ(gConfig->getLanguage(), "de") << start;
            EXPECT_FALSE(gConfig->getMusicOn()) << start;
            EXPECT_FALSE(gConfig->pIsFirst) << start;
        };
        // All three at once, so that no file can be restored with help from another.
        for (const std::string& name : names) spoiling.spoil(name);
        printed.clear();
        // This start only reads, and the one after it must find everything again.
        boot();
        for (const std::string& name : names) {
            EXPECT_TRUE(wasPrinted(name + " is read from " + name + ".backup")) << name;
            // A removed file has no bytes to keep, so a .damaged copy belongs to the cut one
            // alone.
            EXPECT_EQ(document(name + ".damaged").has_value(), spoiling.what == "cut short") << name;
        }
        expectAllBack("the start that reads the backups");
        printed.clear();
        boot();
        // The start before has to have written the files again, or this one would be reading the
        // backups too.
        EXPECT_FALSE(wasPrinted(".backup")) << "the files were put back";
        expectAllBack("the start after it");
    }

    // With its backup spoiled too, a file starts afresh, and neither is lost.
    std::map<std::string, std::string> spoiled;
    for (const std::string& name : names) {
        cut(name);
        cut(name + ".backup");
        // The backup's bytes are noted after the cut, since the damaged text is what has to be
        // kept.
        spoiled[name] = *document(name + ".backup");
    }
    boot();
    EXPECT_TRUE(gConfig->pIsFirst);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 3000);
    // Forces a save after the fresh start, since writing new files and backups is what might
    // overwrite the spoiled ones.
    gProgressManager->giveSticker();
    boot();
    for (const std::string& name : names) {
        // The file and its backup are kept under separate names, so neither takes the other's
        // place.
        EXPECT_EQ(document(name + ".backup.damaged"), spoiled[name]) << name;
        EXPECT_TRUE(document(name + ".damaged")) << name;
    }
}

/// A start shows the child every value that the file gives readably and, where it does not, its backup; and neither
/// it nor the saves after it lose a byte of what either held, but of a file read whole that a save replaces.
TEST_F(Records, TheChildSeesWhatAFileOrItsBackupGivesAndNoStartOrSaveLosesWhatEitherHeld) {
    const std::string mia = R"("name": "Mia", "avatarId": 1, "cards": [], "id": 10)";
    const std::string coins5000 = R"({"10": {)" + mia + R"(, "coins": 5000}})";
    const std::string coins1234 = R"({"10": {"name": "user1", "coins": 1234, "id": 10}})";
    const std::string coins77 = R"({"10": {"name": "user1", "coins": 77, "id": 10}})";
    // A player's progress around any value for the stickers, sound or not, with room for further
    // fields after the book.
    const auto album = [](const std::string& stickers, const std::string& more = "") {
        return R"({"10": {"finishedGames": 5, "givenStickers": 5, "stickers": )" + stickers +
               R"(, "dawn": {"clock": {"completed": true, "level": 1}})" + more + "}}";
    };
    // The first three and the fifth are placed and the fourth is to place, which Seen spells
    // "PPPTP".
    const std::string fiveStickers = R"({"sticker1": "PLACED", "sticker2": "PLACED", "sticker3": "PLACED",
        "sticker4": "TOPLACE", "sticker5": "PLACED"})";
    const std::string goodAlbum = album(fiveStickers);
    const std::string twoStickers =
        R"({"10": {"givenStickers": 2, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}}})";
    const auto cut = [](const std::string& whole) { return whole.substr(0, whole.size() / 2); };
    // One file and its backup, what the child must see of them, and which of the two a save is
    // free to replace.
    struct Case {
        std::string what;
        /// Of the file named, and its backup; the other file and its backup are `coins5000` or `goodAlbum`.
        std::string name;
        std::optional<std::string> file;
        std::optional<std::string> backup;
        Seen read;
        /// Which of the two is read whole, so that a save may replace its bytes.
        enum { Neither, File, Backup } whole = Neither;
    };
    const std::string good = "PPPTP";
    const std::vector<Case> cases{
        {"a file beside a backup that differs", "users.json", coins1234, coins77, {1234, good}, Case::File},
        {"a file beside a backup that is cut short", "users.json", coins1234, cut(coins77), {1234, good}, Case::File},
        {"a file whose player is no object", "users.json", R"({"10": "x"})", coins1234, {1234, good}, Case::Backup},
        {"a file without the player", "users.json", R"({"11": {"coins": 5}})", coins1234, {1234, good}, Case::Backup},
        {"a file with a byte that is no UTF-8",
         "users.json",
         "{\"10\": {\"name\": \"Jos\xe9\", \"coins\": 55}}",
         coins1234,
         {55, good}},
        {"a file with a number beyond a double",
         "users.json",
         R"({"10": {"coins": 55, "debt": 1e400}})",
         coins1234,
         {55, good}},
        {"a file cut short", "users.json", cut(coins1234), coins77, {77, good}, Case::Backup},
        {"a file and a backup cut short", "users.json", cut(coins1234), cut(coins77), {3000, good}},
        {"a file removed", "users.json", std::nullopt, coins1234, {1234, good}, Case::Backup},
        {"a player that is no object, without a backup", "users.json", R"({"10": 5})", std::nullopt, {3000, good}},
        {"coins that are a word", "users.json", R"({"10": {"coins": "many", "pet": "cat"}})", coins5000, {5000, good}},
        {"coins that are null", "users.json", R"({"10": {)" + mia + R"(, "coins": null}})", coins5000, {5000, good}},
        {"coins in a list", "users.json", R"({"10": {)" + mia + R"(, "coins": [5000]}})", coins5000, {5000, good}},
        {"coins that are true", "users.json", R"({"10": {)" + mia + R"(, "coins": true}})", coins5000, {5000, good}},
        {"coins missing", "users.json", R"({"10": {)" + mia + "}}", coins5000, {5000, good}},
        {"coins given twice, the last odd",
         "users.json",
         R"({"10": {)" + mia + R"(, "coins": 4000, "coins": "x"}})",
         coins5000,
         {4000, good}},
        {"coins given twice, the last odd, without a backup",
         "users.json",
         R"({"10": {)" + mia + R"(, "coins": 6000, "coins": "x"}})",
         std::nullopt,
         {6000, good}},
        {"coins given three times, the last two odd",
         "users.json",
         R"({"10": {)" + mia + R"(, "coins": 6000, "coins": 6500, "coins": null},
             "10": {"coins": "x"}})",
         coins5000,
         {6500, good}},
        {"the record given twice, the last poorer",
         "users.json",
         R"({"10": {)" + mia + R"(, "coins": 5000},
             "10": {"id": 10}})",
         coins5000,
         {5000, good}},
        {"coins as a text beyond a double",
         "users.json",
         R"({"10": {)" + mia + R"(, "coins": "1e400"}})",
         coins5000,
         {std::numeric_limits<int>::max(), good}},
        {"stickers that are a number", "usersdata.json", album("7"), goodAlbum, {5000, good}},
        {"stickers that are a text", "usersdata.json", album("\"all\""), goodAlbum, {5000, good}},
        {"stickers that are null", "usersdata.json", album("null"), goodAlbum, {5000, good}},
        {"stickers in a list", "usersdata.json", album("[1, 2]"), goodAlbum, {5000, good}},
        {"stickers that are no table, beside a smaller album",
         "usersdata.json",
         R"({"10": {"givenStickers": 2, "stickers": 7}})",
         twoStickers,
         {5000, "PT"}},
        {"a book that is no table",
         "usersdata.json",
         R"({"10": {"dawn": 5, "givenStickers": 1, "stickers": {"sticker1": "PLACED"}}})",
         twoStickers,
         {5000, "PT"}},
        {"a progress file without the player",
         "usersdata.json",
         R"({"finishedGames": 3})",
         twoStickers,
         {5000, "PT"},
         Case::Backup},
        {"the progress given twice, the last poorer",
         "usersdata.json",
         goodAlbum.substr(0, goodAlbum.size() - 1) + R"(, "10": {"finishedGames": 5}})",
         goodAlbum,
         {5000, good}},
        {"the progress given twice, the first with a sixth sticker",
         "usersdata.json",
         R"({"10": {"givenStickers": 6, "stickers": {"sticker5": "TOPLACE", "sticker6": "PLACED"}},)" +
             goodAlbum.substr(1),
         goodAlbum,
         {5000, good + "P"}},
        {"half an album and an odd count",
         "usersdata.json",
         R"({"10": {"givenStickers": "many", "stickers": {"sticker1": "PLACED", "sticker2": 7, "sticker3": "placed"}}})",
         goodAlbum,
         {5000, good}},
        {"a file and a backup read in part",
         "usersdata.json",
         R"({"10": {"givenStickers": 5, "stickers": {"sticker1": "PLACED", "sticker2": 7, "sticker4": "TOPLACE"}}})",
         album(R"({"sticker2": "PLACED", "sticker3": "PLACED", "sticker5": "GOLD", "sticker6": "TOWIN"})"),
         {5000, "PPPTT"}},
    };
    const auto documents = [this] {
        std::vector<std::string> held;
        for (const auto& entry : std::filesystem::directory_iterator{sandbox.path("documents")})
            held.push_back(*files().read({entry.path().filename(), Directory::Documents}));
        return held;
    };
    // The last sample shows the two sources joined. sticker1 and sticker4 come from the file,
    // sticker2 and sticker3 from the backup, and sticker5, with the unknown state GOLD, counts as
    // to place. That makes "PPPTT"; sticker6 is not won and does not show.
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        std::filesystem::remove_all(sandbox.path("documents"));
        const std::string other = sample.name == "users.json" ? "usersdata.json" : "users.json";
        // The file that is not under test is sound and equals its backup, so whatever is lost or
        // reported comes from the sample.
        for (const std::string& name : {other, other + ".backup"})
            sandbox.write("documents/" + name, other == "users.json" ? coins5000 : goodAlbum);
        std::vector<std::string> held;
        for (const auto& [name, bytes, whole] : {std::tuple{sample.name, sample.file, Case::File},
                                                 {sample.name + ".backup", sample.backup, Case::Backup}}) {
            if (!bytes) continue;
            sandbox.write("documents/" + name, *bytes);
            // Bytes that were not read whole must live on in some file. For a sample marked File
            // that is the backup alone, and for one marked Neither it is both.
            if (whole != sample.whole) held.push_back(*bytes);
        }
        const auto expectHeld = [&](const std::string& when) {
            const std::vector<std::string> there = documents();
            for (const std::string& bytes : held)
                EXPECT_EQ(std::ranges::count(there, bytes) > 0, true) << when << ", no file holds " << bytes;
        };
        // Two starts without a save between: reading may move files about, and the second start
        // must still see the same.
        for (const std::string start : {"the first start", "the second start"}) {
            boot();
            EXPECT_EQ(seen(), sample.read) << start;
            expectHeld("after " + start);
            // When both are needed for the full picture, a start may not touch a usable backup;
            // joining the two is left to the save.
            if (sample.whole == Case::Neither && sample.backup && readLeniently(*sample.backup)) {
                EXPECT_EQ(document(sample.name + ".backup"), sample.backup) << "the backup is left until a save";
            }
        }
        gUsersManager->addCoinsToCurrentUser(25);
        const auto granted = gProgressManager->giveSticker();
        gProgressManager->completeGame(kUserId, "dawn", "clock", 1);
        Seen rewarded = sample.read;
        // Added in 64 bits and then cut to the largest int, because one sample already starts with
        // that many coins.
        rewarded.coins = static_cast<int>(
            std::min<std::int64_t>(std::int64_t{rewarded.coins} + 25, std::numeric_limits<int>::max()));
        // None of the albums in the samples has a gap, so the granted sticker is the one right
        // after the last letter.
        rewarded.stickers += 'T';
        EXPECT_EQ(granted, "sticker" + std::to_string(rewarded.stickers.size()));
        expectHeld("after a save");
        for (const std::string start : {"the start after a save", "the start after that"}) {
            printed.clear();
            boot();
            EXPECT_EQ(seen(), rewarded) << start;
            expectHeld("after " + start);
            // The save wrote one whole file out of both sources, so later starts have nothing to
            // repair or to fetch from the backup.
            EXPECT_FALSE(wasPrinted(" left out") || wasPrinted(" moved aside") || wasPrinted(" read from "))
                << start << ": the save left files that read whole";
            // File and backup are alike again, so either could replace the other from now on.
            EXPECT_EQ(document(sample.name), document(sample.name + ".backup")) << start;
        }
    }
}

/// What the file does not give and its backup does is seen at every start, and the first save writes it into the
/// file, even one that saves another record; a backup that holds nothing more than its file is not kept.
TEST_F(Records, WhatOnlyTheBackupGivesIsSeenAndTheFirstSaveWritesItIntoTheFile) {
    const std::string twoStickers =
        R"({"10": {"givenStickers": 2, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}}})";
    const std::string clockAtTwo =
        R"({"10": {"finishedGames": 3, "dawn": {"clock": {"completed": true, "level": 2}}}})";
    struct Case {
        std::string what;
        std::string name;
        std::string file;
        std::string backup;
        std::function<void()> expect;
    };
    // Returns a check to run later. It holds its own copy of the states, as the argument is gone
    // by the time it runs.
    const auto stickers = [](const std::string& states) { return [=] { EXPECT_EQ(seen().stickers, states); }; };
    const std::vector<Case> cases{
        {"a sticker not won in the file, won in the backup", "usersdata.json",
         R"({"10": {"givenStickers": 2, "stickers": {"sticker1": "PLACED", "sticker2": "TOWIN"}}})", twoStickers,
         stickers("PT")},
        {"a progress file without the player", "usersdata.json", R"({"11": {"givenStickers": 0}})", twoStickers,
         stickers("PT")},
        {"a game entry only in the backup", "usersdata.json",
         R"({"10": {"finishedGames": 3, "dawn": {"pairs": {"completed": true, "level": 1}}}})", clockAtTwo,
         [] {
             // One game comes from the backup and the other from the file, so a book has to be
             // joined entry by entry and not taken whole from one side.
             EXPECT_EQ(progress().books["dawn"]["clock"], (GameEntry{true, 2}));
             EXPECT_EQ(progress().books["dawn"]["pairs"], (GameEntry{true, 1}));
         }},
        {"coins only in the backup", "users.json", R"({"10": {"name": "Mia", "coins": "many", "id": 10}})",
         R"({"10": {"name": "Mia", "coins": 1234, "id": 10}})", [] { EXPECT_EQ(seen().coins, 1234); }},
        {"a backup one write behind that holds nothing more", "users.json",
         R"({"10": {"name": "Mia", "coins": 1234, "id": 10, "pet": "cat"}})",
         R"({"10": {"name": "Mia", "coins": 1234}})",
         [] {
             // The backup differs from the file, yet each value in it is in the file too, so
             // keeping it as .previous would serve nothing.
             EXPECT_EQ(seen().coins, 1234);
             EXPECT_FALSE(document("users.json.previous")) << "it held nothing that the file lacks";
         }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        std::filesystem::remove_all(sandbox.path("documents"));
        sandbox.write("documents/" + sample.name, sample.file);
        sandbox.write("documents/" + sample.name + ".backup", sample.backup);
        boot();
        sample.expect();
        // A save that leaves the player's record as it was read.
        if (sample.name == "users.json") {
            // Saves users.json for a new user 11 while user 10 stays as read, so the backup's
            // value reaches the file with no change to the player.
            gUsersManager->createNewUser(2, std::nullopt, 11);
        } else {
            // The same for usersdata.json, with a result for a user other than the player.
            gProgressManager->completeGame(11, "dawn", "clock", 1);
        }
        for (const std::string start : {"the start after a save", "the start after a reward"}) {
            SCOPED_TRACE(start);
            printed.clear();
            boot();
            sample.expect();
            // Had the save left the value out, the start would have to take it from the backup
            // again and say so.
            EXPECT_FALSE(wasPrinted(" read from ")) << "the file gives it itself";
            // Adding nothing still goes through a save and leaves the coins at 1234, so the same
            // check holds on the next pass.
            gUsersManager->addCoinsToCurrentUser(0);
            gProgressManager->completeGame(kUserId, "day", "balloons", 1);
        }
    }
}

/// A users.json of 2 MB whose many numbers beyond a double stand under a key of 16 KiB.
std::string manyOddValuesUnderALongKey(const std::string& player) {
    // At seven bytes a value, 2 MB hold nearly 300,000 of them. A message for each, with the long
    // key in it, would run to gigabytes.
    std::string file = "{\"10\": " + player + ", \"" + std::string(16 * 1024, 'k') + "\": [1e400";
    while (file.size() < (std::size_t{2} << 20)) file += ", 1e400";
    return file + "]}";
}

/// A users.json whose many empty objects, each followed by `between`, take far more memory than their text.
std::string manyEmptyValues(const std::string& player, int count, const std::string& between) {
    std::string file = "{\"10\": " + player + ", \"later\": [";
    // The separator goes before each object but the first, so the list stays sound JSON. Its width
    // sets how much text there is for each value.
    for (int value = 0; value < count; ++value) file += (value > 0 ? between : "") + "{}";
    return file + "]}";
}

TEST_F(Records, AFileThatASaveWritesShorterThanItWasReadIsReadAgainAtTheNextStarts) {
    const std::string player = R"({"name": "Mia", "coins": 5000, "id": 10})";
    // Read as it stands, but on one line it would be too short for what its values take.
    const std::string spaced = manyEmptyValues(player, 40000, ",          ");
    // File and backup are the same, so a refusal could not be hidden by a sound backup.
    for (const std::string name : {"documents/users.json", "documents/users.json.backup"}) sandbox.write(name, spaced);
    // The first pass reads the spaced text, and its reward saves it without the spaces. The two
    // passes after it must accept that shorter text, which holds the same 40,000 values in far
    // fewer bytes.
    for (const int coins : {5000, 5025, 5050}) {
        printed.clear();
        boot();
        EXPECT_EQ(seen().coins, coins);
        EXPECT_FALSE(wasPrinted("moved aside") || wasPrinted("read from")) << printed.front();
        // The objects belong to a field the app does not know, and none may be dropped to make the
        // file easier to read.
        EXPECT_EQ(table("users.json")["later"].size(), 40000u);
        gUsersManager->addCoinsToCurrentUser(25);
    }
}

TEST_F(Records, NoFileTooLargeOrOfManyOddValuesStopsAStartOrHidesTheBackup) {
    const std::string player = R"({"name": "Mia", "coins": 5000, "id": 10})";
    struct Case {
        std::string what;
        std::string file;
        /// Whether the file cannot be used, and is moved aside for its backup.
        bool movedAside;
    };
    const std::vector<Case> cases{
        {"many odd values under a long key", manyOddValuesUnderALongKey(player), false},
        {"a file too large to be a child's",
         R"({"10": {"coins": 7}, "pad": ")" + std::string(RecordsTable::kLargestFile, 'x') + "\"}", true},
        {"a file whose values would take far more memory than its size", manyEmptyValues(player, 40000, ","), true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        std::filesystem::remove_all(sandbox.path("documents"));
        sandbox.write("documents/users.json", sample.file);
        sandbox.write("documents/users.json.backup", "{\"10\": " + player + "}");
        // The reward is given in the first pass alone, so the third start must show the same 5025
        // as the second.
        for (const int coins : {5000, 5025, 5025}) {
            printed.clear();
            boot();
            EXPECT_EQ(seen().coins, coins);
            // Hundreds of thousands of odd values may not give as many lines, so the number said
            // at a start has a limit.
            EXPECT_LT(printed.size(), 2u * ReadingNotes::kLinesSaid) << "lines said at a start";
            // A key of 16 KiB must be shortened before it is put into a message.
            for (const std::string& line : printed) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
            if (coins == 5000) {
                EXPECT_EQ(wasPrinted("users.json cannot be used and was moved aside as users.json.damaged"),
                          sample.movedAside);
                gUsersManager->addCoinsToCurrentUser(25);
            }
        }
        // Holds for each sample: an unusable file is moved aside by the start, and a readable one
        // is copied before the first save. Comparing inside EXPECT_TRUE keeps megabytes of text
        // out of a failure message.
        EXPECT_TRUE(document("users.json.damaged") == sample.file) << "the file as it stood is kept";
    }
}

/// A save may spell a value longer than it stood, or a reward may lengthen a count, past what a start reads.
TEST_F(Records, NoSaveWritesAFileThatTheNextStartWouldRefuse) {
    constexpr std::size_t kLargest = RecordsTable::kLargestFile;
    const std::string player = R"({"name": "Mia", "coins": 9999, "id": 10})";
    const std::string progress = R"({"givenStickers": 2, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}})";
    // Each number beyond a double is written back as the largest, 1.7976931348623157e+308.
    const auto beyond = [](const std::string& record) {
        // A third of the limit is enough: the seven bytes of ", 1e400" become at least 24 when the
        // number is written in full, so the saved text would be about 3.4 times as long and pass
        // the limit.
        std::string file = "{\"10\": " + record + ", \"later\": [1e400";
        while (file.size() < kLargest / 3) file += ", 1e400";
        return file + "]}";
    };
    // Of exactly the largest size, which the coins of a reward lengthen by a byte.
    std::string full = "{\"10\": " + player + ", \"pad\": \"\"}";
    // The text ends in a quote and a brace, so two from the end is inside the empty pad. The x's
    // fill the file up to exactly the limit.
    full.insert(full.size() - 2, kLargest - full.size(), 'x');
    struct Case {
        std::string name;
        std::string file;
    };
    const std::vector<Case> cases{
        {"users.json", beyond(player)},
        {"users.json", full},
        // With a book that is no table, which a save keeps as it stands while it writes the whole file.
        {"usersdata.json", beyond(progress.substr(0, progress.size() - 1) + R"(, "dawn": 5})")},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(file.substr(0, 60) + "... of " + std::to_string(file.size()) + " bytes");
        std::filesystem::remove_all(sandbox.path("documents"));
        sandbox.write("documents/users.json", "{\"10\": " + player + "}");
        sandbox.write("documents/usersdata.json", "{\"10\": " + progress + "}");
        // Written last, so that it replaces the sound file of the same name. No backups are laid
        // down, so the records come from these files alone.
        sandbox.write("documents/" + name, file);
        boot();
        EXPECT_EQ(seen(), (Seen{9999, "PT"}));
        printed.clear();
        // From 9999 to 10000, one digit more, which is what takes the file of exactly the largest
        // size over the limit.
        gUsersManager->addCoinsToCurrentUser(1);
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker3");
        // Both files are saved here, but the message belongs to the one that grew too large, and
        // must come once.
        EXPECT_EQ(std::ranges::count_if(printed,
                                        [&](const std::string& line) {
                                            return line.starts_with(name + ": ") && contains(line, "too large");
                                        }),
                  1)
            << "said in one line";
        EXPECT_TRUE(document(name + ".damaged") == file) << "what the app does not know is kept aside";
        // And the saves after it in the same start.
        gUsersManager->addCoinsToCurrentUser(1);
        gProgressManager->completeGame(kUserId, "day", "clock", 1);
        // 9999 and the two single coins make 10001; the coin at the end of the first pass makes
        // 10002.
        for (const int coins : {10001, 10002}) {
            printed.clear();
            boot();
            EXPECT_EQ(seen(), (Seen{coins, "PTT"}));
            EXPECT_FALSE(wasPrinted("moved aside") || wasPrinted(" read from ") || wasPrinted("too large"));
            // The limit that a start puts on reading has to hold for what a save writes.
            EXPECT_LE(document(name)->size(), kLargest);
            EXPECT_EQ(document(name), document(name + ".backup"));
            // Whatever had to go to make the file fit, the fields that the app knows must still be
            // there.
            EXPECT_EQ(table("users.json")["10"]["name"], "Mia");
            gUsersManager->addCoinsToCurrentUser(1);
            gProgressManager->completeGame(kUserId, "day", "clock", 1);
        }
        EXPECT_TRUE(document(name + ".damaged") == file);
        // Later saves must not take the shortened file for another one to keep aside.
        EXPECT_FALSE(document(name + ".damaged2"));
    }
}

TEST_F(Records, AStartRemovesWhatItsWritesLeftUnfinishedAndNothingElse) {
    // Names that the app's own writes use while under way: for a file, for its backup and for a
    // copy kept aside.
    const std::vector<std::string> unfinished{"users.json.part", "users.json.backup.part",
                                              "usersdata.json.damaged2.part", "options.cfg.part"};
    for (const std::string& name : unfinished) sandbox.write("documents/" + name, "{\"10\": {\"coi");
    // Has the same ending but none of the app's names before it, so it must be left alone.
    sandbox.write("documents/holiday.part", "not ours");
    boot();
    for (const std::string& name : unfinished) EXPECT_FALSE(document(name)) << name;
    EXPECT_EQ(document("holiday.part"), "not ours");
}

/// A second app on a data folder that a running one holds must touch nothing in it, whatever stands in the folder.
TEST(TwoApps, TheSecondOnOneDataFolderSaysSoAndTouchesNoFile) {
    struct Case {
        std::string what;
        std::function<void(const std::string& folder)> prepare;
    };
    // The lock's name may already be taken by something odd. Following the link and opening it for
    // writing could harm users.json, and a folder cannot be opened as a file at all.
    const std::vector<Case> cases{
        {"nothing else", [](const std::string&) {}},
        {"running.lock, a link to users.json",
         [](const std::string& folder) { std::filesystem::create_symlink("users.json", folder + "/running.lock"); }},
        {"running.lock, a folder",
         [](const std::string& folder) { std::filesystem::create_directory(folder + "/running.lock"); }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        const drive::Sandbox sandbox;
        const std::string folder = sandbox.path("data");
        sandbox.write("data/users.json", R"({"10": {"coins": 5}})");
        sample.prepare(folder);
        // The paths with their times of change, sorted because a folder is listed in no fixed
        // order. A link gets a constant time, as last_write_time would follow it to its target.
        const auto listing = [&] {
            std::vector<std::pair<std::string, std::filesystem::file_time_type>> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                files.emplace_back(entry.path(), entry.symlink_status().type() == std::filesystem::file_type::symlink
                                                     ? std::filesystem::file_time_type{}
                                                     : entry.last_write_time());
            std::ranges::sort(files);
            return files;
        };

        // Through this pipe the first process tells that it holds the folder. Without it the
        // second app might start too early and get the folder itself.
        std::array<int, 2> held{};
        ASSERT_EQ(pipe(held.data()), 0);
        const pid_t first = fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            // The hold lasts as long as this object, and the pause keeps it until the kill.
            const engine::FolderHold hold(folder);
            if (::write(held[1], "", 1) == 1) ::pause();
            _exit(1);
        }
        ::close(held[1]);
        char byte = 0;
        // If the child ends without the hold, its end of the pipe closes and the read returns 0,
        // so the test fails here and does not wait.
        ASSERT_EQ(::read(held[0], &byte, 1), 1) << "the first app could not hold the folder";
        ::close(held[0]);
        // As the first app saves, it puts a new file in the place of the old one.
        sandbox.write("data/users.json", R"({"10": {"coins": 6}})");
        // Taken after the last change the test makes, so any difference later comes from the
        // second app.
        const auto before = listing();

        const AppRun second = runApp({"--data-dir", folder}, 30s);
        EXPECT_EQ(second.status, 1);
        // The whole output is compared, so nothing else may be said before the app gives up.
        EXPECT_EQ(second.said, "lumka: the data folder " + folder + " is in use by another running copy of the app\n");
        EXPECT_EQ(listing(), before);

        // Killed, the first lets the folder go.
        ::kill(first, SIGKILL);
        // The process has to be gone before the folder is tried again, as its hold ends with it.
        ASSERT_EQ(waitpid(first, nullptr, 0), first);
        EXPECT_NO_THROW(engine::FolderHold{folder});
    }
}

TEST(TwoApps, AFolderThatCanBeReadButNotWrittenStillOpensTheAppAndSaysSoOnce) {
    const drive::Sandbox sandbox;
    const std::string folder = sandbox.path("data");
    sandbox.write("data/users.json", R"({"10": {"coins": 5}})");
    // Takes the right to write from everyone, while reading the folder and the file in it stays
    // possible.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const std::string line = "lumka: nothing can be saved in the data folder " + folder + ": Permission denied\n";
    // The app is expected to go on running, so the run is stopped as soon as the line appears.
    const AppRun app = runApp({"--data-dir", folder}, 120s,
                              {.keepingToPermissions = true,
                               .stopWhen = [&](const std::string& said) { return said.find(line) != said.npos; }});
    // No status means that the app was still running when it was stopped; a value would mean that
    // it ended by itself.
    EXPECT_FALSE(app.status) << "it ended with " << app.status.value_or(0) << ": " << app.said;
    // Equal to the one line, so it was neither repeated nor joined by other complaints.
    EXPECT_EQ(app.said, line);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder}, {}), 1) << "only users.json is there";
    // So that the sandbox can be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST(TheApp, OpensAFileOfManyOddValuesUnderALongKeyBesideItsBackup) {
    const drive::Sandbox sandbox;
    const std::string player = R"({"name": "Mia", "coins": 5000, "id": 10})";
    sandbox.write("data/users.json", manyOddValuesUnderALongKey(player));
    sandbox.write("data/users.json.backup", "{\"10\": " + player + "}");
    // Read after users.json, a progress file without a backup is given one.
    sandbox.write("data/usersdata.json", R"({"10": {"finishedGames": 1}})");
    // The output is not looked at. The backup of usersdata.json appears after users.json has been
    // read, so its coming shows that the start got past the large file.
    const AppRun app = runApp({"--data-dir", sandbox.path("data")}, 120s, {.stopWhen = [&](const std::string&) {
                                  return std::filesystem::exists(sandbox.path("data/usersdata.json.backup"));
                              }});
    EXPECT_FALSE(app.status) << "it ended with " << app.status.value_or(0) << ": " << app.said.substr(0, 2000);
    // Asked again after the run, because the run also ends when its 120 seconds are over.
    EXPECT_TRUE(std::filesystem::exists(sandbox.path("data/usersdata.json.backup")))
        << "it is still reading users.json";
    // The limit on messages holds for the whole app as well, not just for the managers inside a
    // test.
    EXPECT_LT(std::ranges::count(app.said, '\n'), 2 * ReadingNotes::kLinesSaid);
}

}  // namespace
}  // namespace lumka
