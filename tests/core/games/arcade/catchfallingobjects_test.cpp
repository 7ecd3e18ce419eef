#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"

#include "support/apptest.h"

namespace lumka {
namespace {

using CatchFallingObjectsTest = AppTest;

TEST_F(CatchFallingObjectsTest, MissesThenCatchesUntilTimeIsUpAndPlaysAgain) {
    openGame("sunset/catchfallingobjects");
    const auto game = current<CatchFallingObjects>();
    EXPECT_EQ(game->pTimeLabel->text(), "1:30");
    pressPlay();
    lean({-1, 0});
    wait(12s);
    EXPECT_EQ(game->pBucket->x, game->pBucket->width / 2);
    EXPECT_FALSE(game->pInstructions);

    const auto chaseUntil = [&](const std::string& time) {
        return stepUntil(
            [&] {
                const float gap = game->pBalls.empty() ? 0 : game->pBalls.front().node->x - game->pBucket->x;
                lean({std::clamp(gap / 60, -1.f, 1.f), 0});
                return game->pTimeLabel->text() == time;
            },
            90s);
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
