#include "core/booksystem/sceneitems/games/perception/findit.h"

#include "support/apptest.h"

namespace lumka {
namespace {

class FindItTest : public AppTest {};

TEST_F(FindItTest, EachObjectPaysOnceAndAMissCostsNothing) {
    openGame("dawn/findit");
    pressPlay();
    const auto game = current<FindItGame>();
    tap(game->pBackgroundImage->contentBounds().at({0.01f, 0.01f}));
    EXPECT_EQ(timesPlayed("findit/miss"), 1);

    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("findit-" + std::to_string(round));
        for (const auto& object : game->pObjects) {
            tap(*object.place);
            tap(*object.place);
        }
    }
    EXPECT_EQ(timesPlayed("findit/miss"), 1);
    EXPECT_EQ(awaitGameOver(), 60);
    EXPECT_EQ(coinsEarned(), 60);

    playAgain();
    pressPlay();
    EXPECT_FALSE(game->pInstructions);
    tap(*game->pObjects.front().place);
    EXPECT_EQ(game->pCoins, 5);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
