#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include "drive/players/tapbodypart.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using TapBodyPartTest = AppTest;

TEST_F(TapBodyPartTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/tapbodyparts");
    const auto game = current<TapBodyPartGame>();
    drive::TapBodyPartPlayer player;
    pressPlay();
    wait(300ms);
    tap(*game->pText->pDisplayGroup);
    EXPECT_EQ(timesPlayed("speech/en/body-"), 2);

    EXPECT_TRUE(player.move(*this, false));
    tap(game->pGameGroup->localToContent(game->hintPosition()));
    EXPECT_EQ(game->pCoins, 0) << "a mistake locks the input for a while";
    wait(2600ms);
    EXPECT_EQ(timesPlayed("tapbodyparts/comment"), 1);

    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("body-round" + std::to_string(round));
        EXPECT_TRUE(player.move(*this, true));
    }
    EXPECT_EQ(awaitGameOver(), 90);

    playAgain();
    pressPlay();
    wait(300ms);
    EXPECT_FALSE(game->pInstructions);
    EXPECT_TRUE(player.move(*this, true));
    EXPECT_EQ(game->pCoins, 15);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
