#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include "support/apptest.h"

namespace lumka {
namespace {

using TapBodyPartTest = AppTest;

TEST_F(TapBodyPartTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/tapbodyparts");
    const auto game = current<TapBodyPartGame>();
    const auto tapAt = [&](Vec2 point) { tap(game->pGameGroup->localToContent(point)); };
    pressPlay();
    wait(300ms);
    tap(*game->pText->pDisplayGroup);
    EXPECT_EQ(timesPlayed("speech/en/body-"), 2);

    tapAt({120, 400});
    tapAt(game->hintPosition());
    EXPECT_EQ(game->pCoins, 0) << "a mistake locks the input for a while";
    wait(2600ms);
    EXPECT_EQ(timesPlayed("tapbodyparts/comment"), 1);

    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        snap("body-round" + std::to_string(round));
        tapAt(game->hintPosition());
    }
    EXPECT_EQ(awaitGameOver(), 90);

    playAgain();
    pressPlay();
    wait(300ms);
    EXPECT_FALSE(game->pInstructions);
    tapAt(game->hintPosition());
    EXPECT_EQ(game->pCoins, 15);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
