#include "core/booksystem/config.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/storage/jsonstore.h"
#include "support/apptest.h"

namespace lumka {
namespace {

std::optional<std::string> document(const std::string& name) { return files().read({name, Directory::Documents}); }

class Records : public AppTest {};

TEST_F(Records, EntriesOnlyRiseAndStickersRunOutAtAHundred) {
    gProgressManager->completeGame(kUserId, "dawn", "clock", 2);
    gProgressManager->completeGame(kUserId, "dawn", "clock", 1, false);
    gProgressManager->placeSticker("sticker1");
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(gProgressManager->giveSticker(), "sticker" + std::to_string(i));
    EXPECT_FALSE(gProgressManager->giveSticker());
    gProgressManager->placeSticker("sticker2");

    const Json saved = loadTable({"usersdata.json", Directory::Documents})->at("10");
    EXPECT_EQ(saved["dawn"]["clock"].dump(), R"({"completed":true,"level":2})");
    EXPECT_EQ(saved["finishedGames"], 2);
    EXPECT_EQ(saved["stickers"]["sticker1"], "TOPLACE");
    EXPECT_EQ(saved["stickers"]["sticker2"], "PLACED");
    EXPECT_FALSE(saved["stickers"].contains("sticker101"));
}

TEST_F(Records, ADamagedFileIsMovedAsideInsteadOfBeingOverwritten) {
    for (const std::string damaged :
         {R"({"10": {"stickers": {"sticker1": "PLA)", "[1, 2]", R"({"10": {"stickers": 5, "coins": "many"}})"}) {
        for (const std::string name : {"users.json", "usersdata.json"}) sandbox.write("documents/" + name, damaged);
        boot();
        EXPECT_EQ(gProgressManager->giveSticker(), "sticker1");
        EXPECT_EQ(coinsEarned(), 0);
        for (const std::string name : {"users.json", "usersdata.json"}) {
            EXPECT_EQ(files().read({name + ".damaged", Directory::Documents}), damaged);
            EXPECT_TRUE(loadTable({name, Directory::Documents})->contains("10"));
        }
    }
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
