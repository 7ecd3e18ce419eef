/*
 * Plays the piano game with the shipped songs and with small songs put in their place. Song files
 * and scenes are replaced before the game opens, with a boot in between where the scenes change.
 * Notes are then played by index through the player, or keys are tapped directly, and score, hint,
 * tones and coins are checked. The last test calls the timing rule alone.
 */
#include "core/booksystem/sceneitems/games/music/piano.h"

#include "core/display/advancedtext.h"
#include "drive/players/piano.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "support/apptest.h"

namespace lumka {
namespace {

const std::string kSongFile = "books/night/pianola/partitures.json";

/// A piano of two keys with a final message, and a puzzle for each of two levels.
const std::string kTwoKeyPiano = R"x(<book id="night"><scenes>
  <scene id="piano" type="bookscene" actions="enterScene:(startGame,[game])"><layers><layer>
    <item type="game" id="game" gamemodule="music.pianola" left="666" top="480" actions="gameCompleted:(notifyProgManager)">
      <playbutton left="666" top="480" width="280" height="280">playbutton.png</playbutton>
      <keys>
        <key left="150" width="120" height="170" soundfile="piano/tone1.mp3">piano/key1.png</key>
        <key left="270" width="120" height="170" soundfile="piano/tone2.mp3">piano/key2.png</key>
      </keys>
      <partituremark width="960" height="8">piano/line.png</partituremark>
      <partiture blackdistance="150">
        <note width="160" height="200">piano/note1.png</note>
        <note width="160" height="200">piano/note2.png</note>
      </partiture>
      <progressbar width="92" height="537" fromdeviceright="70" top="545"/>
      <scoremessage font="BubbleboddyNeue-Bold" fontsize="40" verygoodcolor="#ffe873" wrongcolor="#ffb3c7"/>
      <finalmessage font="BubbleboddyNeue-Bold" fontsize="90" color="#fcd209" stroke="4"/>
      <puzzles><puzzle level="1" tempo="5" autoplay="1"/><puzzle level="2" tempo="10" autoplay="1"/></puzzles>
      <sound><file id="wrong" iscommonresource="1">sound/wrong.mp3</file></sound>
    </item>
  </layer></layers></scene>
</scenes></book>)x";

class PianoTest : public AppTest {
protected:
    static Ref<PianoGame> game() { return current<PianoGame>(); }

    // The index counts the notes of the song, not the keys. A failed assertion ends only this
    // helper.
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
    // A copy, because the game's own song is another one after the replay.
    const Song first = game()->pSong;
    ASSERT_TRUE(stepUntil([] { return game()->pInstructions->isVisible; }));
    EXPECT_EQ(game()->pInstructions->x, game()->key(first.notes[0].key).node->x);
    step(20);
    snap("piano-hint");
    for (std::size_t i = 0; i < 5; ++i) playNote(i);
    EXPECT_FALSE(game()->pInstructions->isVisible);
    playNote(5, false);
    playNote(6);
    // Five notes make 50, the wrong key takes 10 and note 6 gives 10 back. Counting note 5 as
    // missed too would leave 40.
    EXPECT_EQ(game()->score(), 50) << "a note that was pressed wrongly is not missed as well";
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    step(8);
    snap("piano-playing");
    for (std::size_t i = 7; i < first.notes.size(); ++i) playNote(i);
    EXPECT_EQ(awaitGameOver(40s), 75);
    EXPECT_EQ(coinsEarned(), 75);
    // The player sounds each note but the wrong one, and the replay then sounds them all: n - 1
    // and n tones.
    EXPECT_EQ(timesPlayed("piano/tone"), 2 * static_cast<int>(first.notes.size()) - 1);

    playAgain();
    pressPlay();
    EXPECT_NE(game()->pSong.name, first.name);
    playNote(0);
    EXPECT_EQ(game()->score(), 10);
    // The remaining notes pass unplayed and use up the 10 points. The long limit leaves time for
    // the whole song and its replay.
    EXPECT_EQ(awaitGameOver(120s), 0);
    EXPECT_EQ(coinsEarned(), 75);
}

TEST_F(PianoTest, AMissedNoteSaysSoAndTheHintComesBackBelowThirtyPercent) {
    openGame("night/piano");
    pressPlay();
    for (std::size_t i = 0; i < 3; ++i) playNote(i);
    ASSERT_EQ(game()->score(), 30);
    EXPECT_TRUE(stepUntil([] { return !game()->pInstructions->isVisible; }, 500ms)) << "thirty is enough";

    const PianoGame::Note& missed = game()->pPartitureNotes[3];
    // pPlayed is also set when a note goes by without a press, so it marks the moment the miss is
    // judged.
    ASSERT_TRUE(stepUntil([&] { return missed.pPlayed; }));
    // A miss costs 10, which takes 30 down to 20, below the mark at which the hint returns.
    EXPECT_EQ(game()->score(), 20);
    const auto texts = findAll<Text>(*game()->pGameGroup);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Ref<Text>& text) {
        return text->text() == "Missing!" && distance(text->position(), missed.node->position()) < 100;
    }));
    EXPECT_TRUE(stepUntil([] { return game()->pInstructions->isVisible; }, 500ms));
    leaveToBoard();
}

TEST_F(PianoTest, SkipsWhatCannotBePlayedAndCanBeLeftDuringTheReplay) {
    // The first two songs have no list of notes to play and are skipped. Of the six entries of the
    // third, only two become notes.
    addResource(kSongFile, R"({"none": [], "odd": 3, "short": [[9, 1], [2, 1], [0, 1], [1, -1], "x", [3, 9]]})");
    openGame("night/piano");
    EXPECT_TRUE(wasPrinted("piano: skipping"));
    pressPlay();
    ASSERT_EQ(game()->pPartitureNotes.size(), 2u);
    playNote(1);
    // Waits for the end of play and not for the game to be over, so that leaving falls into the
    // replay.
    ASSERT_TRUE(stepUntil([] { return game()->pGameFinished; }));
    EXPECT_EQ(coinsEarned(), 8);
    leaveToBoard();
}

TEST_F(PianoTest, NotesThatDoNotFallWaitForTheirKeysInTurn) {
    const std::string scenes = "books/night/scenes.xml";
    // The leading 5 in the pattern confines the change to puzzles whose value before autoplay ends
    // in 5, such as tempo="5".
    addResource(scenes, replaceAll(files().read(scenes).value(), R"(5" autoplay="1")", R"(5" autoplay="0")"));
    addResource(kSongFile, R"({"steps": [[1, 1], [5, 2], [3, 1]]})");
    boot();
    openGame("night/piano");
    pressPlay();
    // The song wants 1, 5 and 3. Key 2 is wrong and does not move it on, so after these taps only
    // the last note is left, and it has come to rest at the line.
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
    // The file was broken on purpose, so the record of it is cleared before the test ends.
    diagnostics().forgetBrokenFiles();
    leaveToBoard();
}

TEST_F(PianoTest, ShowsTheScoreSavesTheSongsAndStartsALowerLevelAfterALostReplay) {
    addResource("books/night/scenes.xml", kTwoKeyPiano);
    addResource(kSongFile, R"({"tune": [[1, 1], [2, 1.5]]})");
    boot();
    openGame("night/piano");
    // Confirms that the two-key scene is in use, on which the numbers below depend.
    ASSERT_EQ(game()->pKeys.size(), 2u);
    game()->startGame(2);
    pressPlay();
    playNote(0);
    EXPECT_EQ(game()->score(), 10);
    // Ends the play by hand, with the second note unplayed, so that the score stays at 10 for the
    // message.
    game()->pGameFinished = true;

    game()->showFinalMessage();
    const auto messages = findAll<AdvancedText>(*game()->pGameGroup);
    ASSERT_EQ(messages.size(), 1u);
    const Ref<AdvancedText> message = messages[0];
    EXPECT_EQ(message->text(), "Score: 10");
    EXPECT_EQ(message->position(), (Vec2{666, 480}));
    wait(1s);
    EXPECT_NEAR(message->xScale, 1, 0.01);
    wait(4s);
    EXPECT_FALSE(message) << "it shrinks away 4 seconds after it came";

    game()->savePartitures();
    // Read back from the documents folder with the piano's two keys, so the check covers both
    // writing and reading.
    const std::vector<Song> saved = loadSongs({"partitures.json", Directory::Documents}, 2);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "tune");
    ASSERT_EQ(saved[0].notes.size(), 2u);
    EXPECT_EQ(saved[0].notes[1].key, 2);
    // 1.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(saved[0].notes[1].duration, 1.5f);

    const int tones = timesPlayed("piano/tone");
    game()->playSong(game()->pSong, PianoGame::Ending::Loose, 0);
    EXPECT_EQ(game()->pLevel, 1);
    // The notes last 1 and 1.5 beats. At 400 ms a beat that is 1000 ms, and with the 400 ms before
    // them the song ends at 1400 ms: after this look at 1300 and before the next at 1500.
    wait(1300ms);
    EXPECT_EQ(timesPlayed("piano/tone"), tones + 2);
    EXPECT_EQ(timesPlayed("gamebetter.mp3"), 0);
    wait(200ms);
    EXPECT_EQ(timesPlayed("gamebetter.mp3"), 1) << "after 400 ms and 2.5 beats of 400 ms";
    EXPECT_TRUE(game()->pBlackBg->isVisible) << "the game starts again, at level 1";
    game()->playSong(game()->pSong, PianoGame::Ending::Loose, 0);
    EXPECT_EQ(game()->pLevel, 1) << "there is no level below the first";
    leaveToBoard();
}

TEST(PianoRules, JudgeAPressByItsDistanceFromTheLine) {
    // Negative offsets are too soon, positive ones too late. Closer than 70, the points are 10
    // less a tenth of the distance, rounded: 30 gives 7 and 69 gives 3. From 70 on the side
    // matters: late by 70 gives 0, but early by 70 costs 14.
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
