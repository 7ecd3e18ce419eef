/*
 * Plays the tidying game by dragging things into one of three containers, with a harmless drop and
 * a wrong one before the five full rounds, and then replays it. Container mouths are asked for by
 * id when needed and turned into screen points for the drags.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"

#include "drive/players/tidyup.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using TidyUpTest = AppTest;

TEST_F(TidyUpTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/recycle");
    const auto game = current<TidyUpGame>();
    drive::TidyUpPlayer player;
    const auto mouthOf = [&](int id) { return game->pGameGroup->localToContent(game->getContainerById(id)->pCenter); };
    pressPlay();
    wait(1500ms);
    EXPECT_TRUE(game->pInstructions->isVisible);

    // A copy, so the thing's id, node and first place stay at hand while the game changes its
    // list.
    const auto first = game->pObjects.front();
    const Vec2 home = centreOf(*first.node);
    // Let go beside its place and over no container, a thing just returns, and no mistake is
    // counted.
    drag(home, home + Vec2{40, -40});
    wait(400ms);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 0);
    // Ids run from 1 to 3, so this gives another container in each case: 1 to 2, 2 to 3 and 3 to
    // 1.
    const int other = first.id % 3 + 1;
    press(home);
    // The finger stays down here, since the container shows itself open while a thing is held over
    // it.
    slide(home, mouthOf(other));
    EXPECT_TRUE(game->getContainerById(other)->open->isVisible);
    snap("tidyup-open");
    release(mouthOf(other));
    wait(400ms);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_LT(distance(first.node->position(), first.pOriginal), 1);

    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        wait(1400ms);
        snap("tidyup-round" + std::to_string(round));
        for (std::size_t object = 0; object < game->pObjects.size(); ++object) {
            ASSERT_TRUE(player.move(*this, true));
            wait(400ms);
        }
    }
    // 8 coins for each of the 21 things in the five rounds.
    EXPECT_EQ(awaitGameOver(), 8 * 21);

    playAgain();
    pressPlay();
    wait(1400ms);
    EXPECT_FALSE(game->pInstructions);
    ASSERT_TRUE(player.move(*this, true));
    EXPECT_EQ(game->pCoins, 8);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
