/*
 * Plays the game in which a sound is heard and its picture must be found. The fixture opens the
 * game for each test and keeps one reference to it, which stays good through a replay. Tests wait
 * until a round's pictures are fully shown, then answer through the player or tap at moments when
 * taps must be ignored.
 */
#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"

#include <set>

#include "core/booksystem/soundmanager.h"
#include "drive/players/listenandrecognize.h"
#include "platform/base/strings.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ListenAndRecognizeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        openGame("day/listenandrecognize");
        game = current<ListenAndRecognize>();
    }

    void awaitPictures(int round) {
        // The number alone is not enough: it stays the same while a wrong answer is dealt with,
        // and the pictures fade in later.
        require([&] { return game->pIteration == round && !game->pGameFinished && asked().alpha == 1; }, "pictures");
    }

    // The picture asked for is the first object. It is looked up on each call, as another round
    // asks for another one.
    Image& asked() const { return *game->pObjects.front().picture; }
    // Picture and sound share a name, so "cat.png" would be counted as "cat.mp3".
    int timesAskedWasHeard() const { return timesPlayed(replaceAll(asked().fileName(), ".png", ".mp3")); }

    Ref<ListenAndRecognize> game;
    drive::ListenPlayer player;
};

TEST_F(ListenAndRecognizeTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    pressPlay();
    step(3);
    ASSERT_TRUE(game->pPlaying);
    // The statement is still playing, so neither this tap nor the next may count as an answer or
    // start the sound again. The count of one below confirms it.
    tap(asked());
    tap(*game->pPlayStatementButton);
    EXPECT_FALSE(game->pGameFinished);
    awaitPictures(1);
    EXPECT_EQ(timesAskedWasHeard(), 1);
    const std::string first = asked().fileName();

    ASSERT_TRUE(player.move(*this, false));
    EXPECT_EQ(timesPlayed("wrong.mp3"), 0);
    // Tapped while the wrong answer is still being handled. The round is asked once more, which
    // makes two hearings and not three.
    tap(*game->pPlayStatementButton);
    awaitPictures(1);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_EQ(timesAskedWasHeard(), 2);

    std::set<std::string> seen;
    for (int round = 1; round <= 5; ++round) {
        awaitPictures(round);
        snap("listen-round" + std::to_string(round));
        // The insertion fails for a picture that was asked before, so the five rounds must differ.
        EXPECT_TRUE(seen.insert(asked().fileName()).second);
        ASSERT_TRUE(player.move(*this, true));
    }
    EXPECT_EQ(awaitGameOver(), 100);
    EXPECT_EQ(coinsEarned(), 100);

    playAgain();
    pressPlay();
    awaitPictures(1);
    EXPECT_EQ(asked().fileName(), first);
    // Leaves with an answer just given. What the game still had planned must not silence the board
    // a second later.
    tap(asked());
    leaveToBoard();
    wait(1s);
    EXPECT_TRUE(audio().isPlaying(SoundManager::kMusicChannel)) << "the board keeps its music";
}

TEST_F(ListenAndRecognizeTest, ASoundThatDidNotLoadEndsAtOnce) {
    pressPlay();
    awaitPictures(1);
    // Taken away after the round has begun, so the button finds no sound whose end could reset the
    // game. The playing flag, the picture and the button must still be back to normal within 200
    // ms.
    game->pObjects.front().pSoundHandler = nullptr;
    tap(*game->pPlayStatementButton);
    wait(200ms);
    EXPECT_FALSE(game->pPlaying);
    EXPECT_EQ(asked().alpha, 1);
    EXPECT_EQ(game->pPlayStatementButton->xScale, 1);
}

}  // namespace
}  // namespace lumka
