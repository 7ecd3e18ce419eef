/*
 * Drags pictures from a row to the spots where they were shown and has the result checked with a
 * button. Dropping a picture decides nothing by itself: a round is won or lost at the check. The
 * helpers use the game reference, which the test must set after opening the game and before
 * calling them.
 */
#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/libs/instructions/tap.h"
#include "drive/players/memorizepositions.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class MemorizePositionsTest : public AppTest {
protected:
    // Open means that the pictures are no longer on show and that the last round has ended.
    void awaitRow() {
        ASSERT_TRUE(stepUntil([&] { return !game->pShowing && !game->pGameFinished; }));
    }

    // Each picture's right spot has the same index, so put(0, 0) would be correct and put(0, 1) is
    // not. The wait lets the picture settle, or glide back to the row if it is refused.
    void put(std::size_t picture, std::size_t spot) {
        drag(centreOf(*game->pItems[picture].node), centreOf(*game->pItems[spot].pSolution));
        wait(500ms);
    }

    void check() {
        tap(*game->pCheckButton->pDisplayGroup);
        wait(900ms);
    }

    Ref<MemorizePositionsGame> game;
};

TEST_F(MemorizePositionsTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("dawn/memorizepositions");
    game = current<MemorizePositionsGame>();
    pressPlay();
    wait(1s);
    put(0, 1);
    EXPECT_EQ(game->pItems[0].node->position(), game->pItems[0].pSolution->position()) << "still on show";
    snap("memorize-showing");
    awaitRow();
    put(0, 1);
    put(1, 1);
    EXPECT_LT(distance(game->pItems[1].node->position(), *game->pItems[1].pOriginal.position), 1) << "it was taken";
    // Both pictures are now placed, but swapped. With the row empty, the hint points to the
    // button.
    put(1, 0);
    EXPECT_TRUE(game->pInstructions.as<TapHint>());
    check();
    // After the failed check the picture has been moved to its own spot, which shows the child the
    // solution.
    EXPECT_LT(distance(game->pItems[0].node->position(), game->pItems[0].pSolution->position()), 1);
    EXPECT_EQ(coinsEarned(), 0);

    for (int round = 1; round <= 5; ++round) {
        awaitRow();
        // The failed check has not advanced the counter, so the five rounds start at 1.
        EXPECT_EQ(game->pIteration, round);
        EXPECT_FALSE(game->pInstructions);
        snap("memorize-round" + std::to_string(round));
        drive::MemorizePositionsPlayer player;
        ASSERT_TRUE(player.move(*this, false));
        wait(500ms);
        // The pictures, and the check.
        for (std::size_t move = 0; move <= game->pItems.size() && player.move(*this, true); ++move) wait(500ms);
        EXPECT_TRUE(game->pGameFinished);
        wait(400ms);
    }
    EXPECT_EQ(awaitGameOver(), 100);

    playAgain();
    pressPlay();
    awaitRow();
    EXPECT_EQ(game->pItems.size(), 2u);
    // Two games have been played by now, but each instruction has been spoken just once.
    EXPECT_EQ(timesPlayed("au_memorizepositions01"), 1);
    EXPECT_EQ(timesPlayed("au_memorizepositions02"), 1);
    check();
    // The other one came from the swapped pictures. The wrong moves made in the five rounds were
    // silent.
    EXPECT_EQ(timesPlayed("wrong.mp3"), 2) << "pictures were left in the row";
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
