#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "core/booksystem/config.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/storage/jsonstore.h"
#include "support/apptest.h"
#include "support/enginetest.h"
#include "support/fulldisk.h"

namespace lumka {
namespace {

std::optional<std::string> document(const std::string& name) { return files().read({name, Directory::Documents}); }
/// Null when the file is missing or is not JSON.
Json table(const std::string& name) { return loadTable({name, Directory::Documents}).value_or(nullptr); }

class Records : public AppTest {
protected:
    static ProgressRecord& progress() { return gProgressManager->pData[kUserId]; }
};

TEST_F(Records, EntriesOnlyRiseAndStickersRunOutAtAHundred) {
    gProgressManager->completeGame(kUserId, "dawn", "clock", 2);
    gProgressManager->completeGame(kUserId, "dawn", "clock", 1, false);
    gProgressManager->placeSticker("sticker1");
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(gProgressManager->giveSticker(), "sticker" + std::to_string(i));
    EXPECT_FALSE(gProgressManager->giveSticker());
    gProgressManager->placeSticker("sticker2");

    const Json saved = table("usersdata.json").at(std::to_string(gUsersManager->getCurrentUserId()));
    EXPECT_EQ(saved["dawn"]["clock"].dump(), R"({"completed":true,"level":2})");
    EXPECT_EQ(saved["finishedGames"], 2);
    EXPECT_EQ(saved["stickers"]["sticker1"], "TOPLACE");
    EXPECT_EQ(saved["stickers"]["sticker2"], "PLACED");
    EXPECT_FALSE(saved["stickers"].contains("sticker101"));
}

TEST_F(Records, AFileThatIsNotAJsonObjectIsMovedAsideNeverOverAnEarlierCopy) {
    const std::vector<std::string> damaged{R"({"10": {"stickers": {"sticker1": "PLA)", "[1, 2]", R"("10")", ""};
    for (const std::string& file : damaged) {
        for (const std::string name : {"users.json", "usersdata.json"}) sandbox.write("documents/" + name, file);
        boot();
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker1");
        EXPECT_EQ(coinsEarned(), 0);
    }
    for (const std::string name : {"users.json", "usersdata.json"}) {
        EXPECT_EQ(document(name + ".damaged"), damaged[0]);
        EXPECT_EQ(document(name + ".damaged2"), damaged[1]);
        EXPECT_EQ(document(name + ".damaged4"), damaged[3]);
        EXPECT_TRUE(table(name).contains("10"));
    }
}

TEST_F(Records, UnusualFilesKeepEveryGoodRecordAndWhatTheAppDoesNotKnow) {
    const auto user = [](const std::string& coins, const std::string& more = "") {
        return R"({"10": {"name": "user1", "avatarId": 1, "coins": )" + coins + R"(, "cards": [], "id": 10)" + more +
               "}}";
    };
    struct Case {
        std::string users;
        std::string progress;
        int coins;
        int givenStickers;
        /// Whether something had to be left out, and said so.
        bool skips;
        /// JSON pointers into users.json and usersdata.json of values that the app leaves alone.
        std::vector<std::string> usersKept;
        std::vector<std::string> progressKept;
        std::function<void()> check = [] {};
    };
    const std::vector<Case> cases{
        {user("250.0"),
         R"({"10": {"finishedGames": 2.0, "givenStickers": 2e0, "stickers": {"sticker1": "PLACED", "sticker2": "TOPLACE"}}})",
         250,
         2,
         false,
         {},
         {},
         [] {
             EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::Placed);
             EXPECT_EQ(progress().finishedGames, 2);
         }},
        {user("250"),
         R"({"10": {"dawn": {"clock": {"completed": 1, "level": 2}, "pairs": {"completed": 0, "level": 1}}}})",
         250,
         0,
         false,
         {},
         {},
         [] {
             EXPECT_EQ(progress().books["dawn"]["clock"], (GameEntry{true, 2}));
             EXPECT_EQ(progress().books["dawn"]["pairs"], (GameEntry{false, 1}));
         }},
        {user("\"250\"", R"(, "pet": {"name": "Tom"}, "avatarImage": "me.png")"),
         R"({"10": {"lastPlayed": "dawn", "dawn": {"clock": {"completed": true, "level": 1, "stars": 3}}, "finishedGames": 1}})",
         250,
         0,
         false,
         {"/10/pet", "/10/avatarImage"},
         {"/10/lastPlayed", "/10/dawn/clock/stars"},
         [] { EXPECT_EQ(progress().books.size(), 1); }},
        {R"({"11": "odd", "10": {"coins": 40, "name": "user1"}, "12": {"coins": "many"}, "ten": {}, "010": {}})",
         R"({"11": [1], "10": {"givenStickers": 1, "stickers": {"sticker1": "TOPLACE"}}})",
         40,
         1,
         true,
         {"/11", "/12", "/ten", "/010"},
         {"/11"}},
        {user("\"many\"", R"(, "name": 5)"), R"({"10": {}})", 3000, 0, true, {}, {}},
        {user("-5"),
         R"({"10": {"finishedGames": -1, "givenStickers": "3", "stickers": {"sticker1": "GOLD", "sticker2": "PLACED",
             "sticker3": 7}, "dawn": {"clock": "won", "pairs": {"level": 1.5}, "road": {"stars": 3}}, "night": 4}})",
         3000,
         3,
         true,
         {},
         {"/10/stickers/sticker1", "/10/stickers/sticker3", "/10/dawn/clock", "/10/dawn/road", "/10/night"},
         [] {
             EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::ToWin);
             EXPECT_EQ(gProgressManager->getStickerStatus("sticker2"), StickerState::Placed);
             EXPECT_EQ(progress().books["dawn"].size(), 0);
         }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.users + "\n" + sample.progress);
        sandbox.write("documents/users.json", sample.users);
        sandbox.write("documents/usersdata.json", sample.progress);
        printed.clear();
        boot();
        EXPECT_EQ(gUsersManager->getCurrentUserCoins(), sample.coins);
        EXPECT_EQ(progress().givenStickers, sample.givenStickers);
        EXPECT_EQ(wasPrinted("cannot be understood"), sample.skips);
        sample.check();

        ProgressRecord expected = progress();
        gUsersManager->addCoinsToCurrentUser(5);
        const std::string next = "sticker" + std::to_string(sample.givenStickers + 1);
        EXPECT_EQ(gProgressManager->giveSticker(), next);
        gProgressManager->completeGame(kUserId, "day", "balloons", 1);
        ++expected.finishedGames;
        ++expected.givenStickers;
        expected.stickers[next] = StickerState::ToPlace;
        expected.books["day"]["balloons"] = {true, 1};

        boot();
        EXPECT_EQ(gUsersManager->getCurrentUserCoins(), sample.coins + 5);
        EXPECT_TRUE(progress() == expected);
        EXPECT_FALSE(wasPrinted("moved aside"));
        for (const auto& [name, original, kept] :
             {std::tuple{"users.json", sample.users, sample.usersKept},
              std::tuple{"usersdata.json", sample.progress, sample.progressKept}}) {
            for (const std::string& pointer : kept) {
                const Json::json_pointer at{pointer};
                EXPECT_EQ(table(name).at(at), Json::parse(original).at(at)) << name << pointer;
            }
        }
    }
}

TEST_F(Records, ASaveThatFailsChangesNothingOnDiskAndTheNextOneWritesEverything) {
    gUsersManager->addCoinsToCurrentUser(10);
    EXPECT_EQ(gProgressManager->giveSticker(), "sticker1");
    const std::vector<std::string> names{"users.json", "usersdata.json", "options.cfg"};
    std::vector<std::optional<std::string>> before;
    for (const std::string& name : names) before.push_back(document(name));
    printed.clear();
    {
        const FullDisk full;
        gUsersManager->addCoinsToCurrentUser(5);
        gUsersManager->addCoinsToCurrentUser(5);
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker2");
        gProgressManager->placeSticker("sticker1");
        gConfig->setMusicOn(false);
        gConfig->setMusicOn(false);
    }
    step(10);
    EXPECT_EQ(coinsEarned(), 20);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(document(names[i]), before[i]) << names[i];
        EXPECT_FALSE(files().exists({names[i] + ".part", Directory::Documents}));
        EXPECT_EQ(std::ranges::count_if(printed, [&](const auto& line) { return line.starts_with(names[i] + ": "); }),
                  1)
            << names[i];
    }

    gUsersManager->addCoinsToCurrentUser(1);
    EXPECT_EQ(gProgressManager->giveSticker(), "sticker3");
    gConfig->setLanguage(gConfig->getLanguage());
    boot();
    EXPECT_EQ(coinsEarned(), 21);
    EXPECT_EQ(gProgressManager->getStickerStatus("sticker1"), StickerState::Placed);
    EXPECT_EQ(gProgressManager->getStickerStatus("sticker2"), StickerState::ToPlace);
    EXPECT_FALSE(gConfig->getMusicOn());
}

/// Without the app, which is not needed to save.
class KilledSaves : public EngineTest {};

TEST_F(KilledSaves, LeaveTheOldRecordOrTheNewOneWhole) {
    sandbox.write("documents/users.json", R"({"10": {"coins": 0, "pet": "cat"}})");
    UsersManager users;
    ProgressManager progress;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    constexpr int kKills = 200;
    int coins = 0;
    int finishedGames = 0;
    int killsInAWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // As the app would after a crash: from what is on disk.
            users.load();
            progress.load();
            for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
                users.addCoinsToCurrentUser(1);
                progress.completeGame(kUserId, "dawn", "clock", 1);
                if (saved[1] >= 0 && ::write(saved[1], "", 1) == 1) saved[1] = -1;
            }
            _exit(0);
        }
        // Killed at a random moment once it has saved, so that every round sees a new record.
        ::close(saved[1]);
        char byte = 0;
        const bool hasSaved = ::read(saved[0], &byte, 1) == 1;
        ::close(saved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds{std::uniform_int_distribution{0, 3000}(random)});
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(hasSaved && WIFSIGNALED(status)) << "the child did not save, or saved for ten seconds unkilled";

        const Json usersFile = table("users.json");
        const Json progressFile = table("usersdata.json");
        ASSERT_TRUE(usersFile.is_object()) << document("users.json").value_or("no file");
        ASSERT_TRUE(progressFile.is_object()) << document("usersdata.json").value_or("no file");
        EXPECT_EQ(usersFile["10"]["pet"], "cat");
        const int coinsNow = usersFile["10"]["coins"];
        const int finishedNow = progressFile["10"]["finishedGames"];
        ASSERT_GT(coinsNow, coins);
        ASSERT_GT(finishedNow, finishedGames);
        coins = coinsNow;
        finishedGames = finishedNow;
        for (const std::string name : {"users.json.part", "usersdata.json.part"}) {
            killsInAWrite += files().exists({name, Directory::Documents});
            std::filesystem::remove(sandbox.path("documents/" + name));
        }
    }
    EXPECT_GT(killsInAWrite, 0);
    RecordProperty("killsInAWrite", killsInAWrite);
    RecordProperty("coinsSaved", coins);
}

TEST_F(Records, TheOptionsFileKeepsWhatItDoesNotKnowAndABrokenOneIsMovedAside) {
    const std::string ours =
        "<?xml version=\"1.0\"?>\n<config>\n  <language>de</language>\n  <music>true</music>\n"
        "  <voice>false</voice>\n  <text>true</text>\n";
    const std::string later = "  <stars count=\"3\">many</stars>\n";
    sandbox.write("documents/options.cfg", ours + later + "</config>");
    boot();
    EXPECT_FALSE(gConfig->pIsFirst);
    EXPECT_FALSE(gConfig->getVoiceOn());
    gConfig->setMusicOn(true);
    EXPECT_EQ(document("options.cfg"), ours + later + "</config>");

    const std::vector<std::string> broken{"<config>", "\xff garbage", "<options><music>false</music></options>"};
    for (const std::string& file : broken) {
        sandbox.write("documents/options.cfg", file);
        boot();
        EXPECT_TRUE(gConfig->pIsFirst);
        EXPECT_TRUE(gConfig->getMusicOn());
    }
    EXPECT_EQ(document("options.cfg.damaged"), broken[0]);
    EXPECT_EQ(document("options.cfg.damaged2"), broken[1]);
    EXPECT_EQ(document("options.cfg.damaged3"), broken[2]);
    EXPECT_TRUE(document("options.cfg")->ends_with("<text>true</text>\n</config>"));
}

}  // namespace
}  // namespace lumka
