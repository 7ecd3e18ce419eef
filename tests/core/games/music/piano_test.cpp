#include "core/booksystem/sceneitems/games/music/piano.h"

#include "drive/players/piano.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "support/apptest.h"

namespace lumka {
namespace {

const std::string kSongFile = "books/night/pianola/partitures.json";

class PianoTest : public AppTest {
protected:
    static Ref<PianoGame> game() { return current<PianoGame>(); }

    void playNote(std::size_t index, bool rightKey = true) {
        ASSERT_TRUE(drive::PianoPlayer::playNote(*this, index, rightKey));
    }
};

TEST_F(PianoTest, PlaysASongWithAMistakeAndThenLetsTheNextOneGoBy) {
    openGame("night/piano");
    EXPECT_EQ(timesPlayed("speech/en/piano.mp3"), 1);
    EXPECT_GE(game()->pPartitures.size(), 5u);
    EXPECT_FALSE(wasPrinted("piano: skipping"));
    pressPlay();
    const Song first = game()->pSong;
    ASSERT_TRUE(stepUntil([] { return game()->pInstructions->isVisible; }));
    EXPECT_EQ(game()->pInstructions->x, game()->key(first.notes[0].key).node->x);
    step(20);
    snap("piano-hint");
    for (std::size_t i = 0; i < 5; ++i) playNote(i);
    EXPECT_FALSE(game()->pInstructions->isVisible);
    playNote(5, false);
    playNote(6);
    EXPECT_EQ(game()->score(), 50) << "a note that was pressed wrongly is not missed as well";
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    step(8);
    snap("piano-playing");
    for (std::size_t i = 7; i < first.notes.size(); ++i) playNote(i);
    EXPECT_EQ(awaitGameOver(40s), 75);
    EXPECT_EQ(coinsEarned(), 75);
    EXPECT_EQ(timesPlayed("piano/tone"), 2 * static_cast<int>(first.notes.size()) - 1);

    playAgain();
    pressPlay();
    EXPECT_NE(game()->pSong.name, first.name);
    playNote(0);
    EXPECT_EQ(game()->score(), 10);
    EXPECT_EQ(awaitGameOver(120s), 0);
    EXPECT_EQ(coinsEarned(), 75);
}

TEST_F(PianoTest, SkipsWhatCannotBePlayedAndCanBeLeftDuringTheReplay) {
    addResource(kSongFile, R"({"none": [], "odd": 3, "short": [[9, 1], [2, 1], [0, 1], [1, -1], "x", [3, 9]]})");
    openGame("night/piano");
    EXPECT_TRUE(wasPrinted("piano: skipping"));
    pressPlay();
    ASSERT_EQ(game()->pPartitureNotes.size(), 2u);
    playNote(1);
    ASSERT_TRUE(stepUntil([] { return game()->pGameFinished; }));
    EXPECT_EQ(coinsEarned(), 8);
    leaveToBoard();
}

TEST_F(PianoTest, NotesThatDoNotFallWaitForTheirKeysInTurn) {
    const std::string scenes = "books/night/scenes.xml";
    addResource(scenes, replaceAll(files().read(scenes).value(), R"(5" autoplay="1")", R"(5" autoplay="0")"));
    addResource(kSongFile, R"({"steps": [[1, 1], [5, 2], [3, 1]]})");
    boot();
    openGame("night/piano");
    pressPlay();
    for (const int id : {2, 1, 5}) tap(*game()->key(id).node);
    wait(1s);
    EXPECT_NEAR(game()->pPartitureNotes.back().node->x, 666, 0.01);
    tap(*game()->key(3).node);
    EXPECT_EQ(awaitGameOver(), 23);
}

TEST_F(PianoTest, RefusesToStartWithABrokenSongFile) {
    addResource(kSongFile, "{");
    openGame("night/piano");
    pressPlay();
    tap(*game()->key(1).node);
    EXPECT_TRUE(wasPrinted("no song to play"));
    diagnostics().forgetBrokenFiles();
    leaveToBoard();
}

TEST(PianoRules, JudgeAPressByItsDistanceFromTheLine) {
    const std::tuple<float, const char*, int> cases[] = {
        {0, "Perfect!", 10},     {-10, "Well Done!", 9},  {30, "Not Bad!", 7},  {69, "Not Bad!", 3},
        {-70, "Too Soon!", -14}, {-75, "Too Soon!", -14}, {70, "Too Late!", 0}, {149, "Too Late!", -8}};
    for (const auto& [offset, text, points] : cases) {
        EXPECT_STREQ(judgeTiming(offset).text, text);
        EXPECT_EQ(judgeTiming(offset).points, points) << offset;
    }
}

}  // namespace
}  // namespace lumka
