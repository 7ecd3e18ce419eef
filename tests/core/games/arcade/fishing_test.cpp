#include "core/booksystem/sceneitems/games/arcade/fishing.h"

#include "support/apptest.h"

namespace lumka {
namespace {

class FishingTest : public AppTest {
protected:
    /// Drops a line as a fish of its own kind, or of another, is about to pass under it.
    void dropLine(FishingGame& game, bool ownKind) {
        Ref<Image> line;
        ASSERT_TRUE(stepUntil([&] {
            for (const auto& buoy : game.pBuoys) {
                for (const auto& fish : game.pFishes) {
                    const float ahead = fish.node->contentPosition().x - buoy.node->contentPosition().x;
                    if ((fish.pId == buoy.pId) == ownKind && ahead > 80 && ahead < 110) line = buoy.node;
                }
            }
            return static_cast<bool>(line);
        }));
        tap(*line);
        wait(1000ms);
    }
};

TEST_F(FishingTest, PlaysToTheEndWithAMissAndThenAgain) {
    openGame("sunset/fishing");
    FishingGame& game = *current<FishingGame>();
    pressPlay();
    dropLine(game, false);
    EXPECT_EQ(timesPlayed("boing"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    for (int fish = 0; fish < 5; ++fish) dropLine(game, true);
    EXPECT_EQ(awaitGameOver(), 30);

    playAgain();
    EXPECT_TRUE(game.pFishes.empty());
    EXPECT_TRUE(game.pBuoys[0].sway.active());
    pressPlay();
    dropLine(game, true);
    EXPECT_EQ(game.pCoins, 6);
    wait(6s);
    snap("fishing");
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
