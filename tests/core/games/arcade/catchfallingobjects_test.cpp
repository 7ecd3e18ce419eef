#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"

#include "core/display/designspace.h"
#include "drive/players/catchfallingobjects.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using CatchFallingObjectsTest = AppTest;

TEST_F(CatchFallingObjectsTest, MissesThenCatchesUntilTimeIsUpAndPlaysAgain) {
    openGame("sunset/catchfallingobjects");
    const auto game = current<CatchFallingObjects>();
    EXPECT_EQ(game->pTimeLabel->text(), "1:30");
    pressPlay();
    // Tilted long each way, the bucket comes to that edge of the game's space, and no further.
    for (const auto& [way, side] : {std::pair{-1.f, "left"}, {1.f, "right"}}) {
        lean({way, 0});
        wait(12s);
        const float left = game->pBucket->x - game->pBucket->width / 2;
        const float right = left + game->pBucket->width;
        EXPECT_TRUE(left >= -0.5f && right <= kDesignSize.width + 0.5f)
            << "tilted " << side << ", the bucket spans " << left << " to " << right << ", beyond the game's 0 to "
            << kDesignSize.width;
        EXPECT_NEAR(way < 0 ? left : right, way < 0 ? 0 : kDesignSize.width, 0.5f)
            << "tilted " << side << ", the bucket does not come to that edge";
    }
    EXPECT_FALSE(game->pInstructions);

    const auto chaseUntil = [&](const std::string& time) {
        drive::CatchPlayer player;
        for (Millis chased{}; chased < 90s; chased += 500ms) {
            if (game->pTimeLabel->text() == time) return true;
            player.move(*this, true);
        }
        return false;
    };
    ASSERT_TRUE(chaseUntil("0:20"));
    snap("catch");
    ASSERT_TRUE(chaseUntil("0:00"));
    EXPECT_TRUE(game->pBalls.empty());
    EXPECT_EQ(timesPlayed("beep.mp3"), 11);
    EXPECT_EQ(awaitGameOver(), coinsEarned());
    EXPECT_GT(coinsEarned(), 60);

    const std::size_t pegs = game->pConstructionItems.size();
    playAgain();
    pressPlay();
    ASSERT_TRUE(chaseUntil("1:29"));
    EXPECT_EQ(game->pCoins, 0);
    EXPECT_EQ(game->pConstructionItems.size(), pegs);
    game->pause();
    EXPECT_FALSE(game->pStopWatchTimer.active() || game->pAccelerometerCallback.active());
    wait(3s);
    EXPECT_EQ(game->pTimeLabel->text(), "1:29");
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
