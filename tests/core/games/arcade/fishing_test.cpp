#include "core/booksystem/sceneitems/games/arcade/fishing.h"

#include "drive/players/fishing.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class FishingTest : public AppTest {
protected:
    /// Drops a line as a fish of its own kind, or of another, is about to pass under it.
    void dropLine(bool ownKind) {
        ASSERT_TRUE(drive::FishingPlayer::dropLine(*this, ownKind, 20s));
        wait(1000ms);
    }
};

TEST_F(FishingTest, PlaysToTheEndWithAMissAndThenAgain) {
    openGame("sunset/fishing");
    FishingGame& game = *current<FishingGame>();
    pressPlay();
    dropLine(false);
    EXPECT_EQ(timesPlayed("boing"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    for (int fish = 0; fish < 5; ++fish) dropLine(true);
    EXPECT_EQ(awaitGameOver(), 30);

    playAgain();
    EXPECT_TRUE(game.pFishes.empty());
    EXPECT_TRUE(game.pBuoys[0].sway.active());
    pressPlay();
    dropLine(true);
    EXPECT_EQ(game.pCoins, 6);
    wait(6s);
    snap("fishing");
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
