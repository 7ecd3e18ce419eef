/*
 * Drags number tiles to rows of pictures and presses the check button, covering the reach of a
 * slot, taken slots, wrong answers and a second play. The helpers look the game up at each call
 * and turn its slots into content coordinates for the drags. A tile needs time to settle after a
 * drop, so the helpers wait before anything is checked.
 */
#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"

#include <set>

#include "drive/players/counting.h"
#include "platform/display/image.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class CountItemsTest : public AppTest {
protected:
    static Ref<CountItemsAndDragNumber> game() { return current<CountItemsAndDragNumber>(); }
    static Vec2 slot(std::size_t row) {
        return game()->pGameGroup->localToContent(game()->pSolutionPositions[row].position);
    }
    // A tile counts as waiting within 1 unit of its place, which allows for rounding at the end of
    // its way back.
    static bool waits(std::size_t tile) {
        return distance(game()->pNumbers[tile].node->position(), game()->pNumbers[tile].waitingPlace) < 1;
    }

    void awaitRound(int round) {
        require([&] { return game()->pIteration == round; }, "the next round");
    }
    void carry(std::size_t tile, Vec2 to) {
        drag(centreOf(*game()->pNumbers[tile].node), to);
        wait(500ms);
    }
    void check() {
        tap(*game()->pCheckButton->pDisplayGroup);
        wait(900ms);
    }

    /// Counts each row's pictures, and brings it the tile that shows that numeral.
    void solveRound() {
        std::set<std::size_t> counts;
        drive::CountingPlayer player;
        for (std::size_t row = 0; row < game()->pPuzzlePieces.size(); ++row) {
            // One of the row's images is not a thing to count, hence the 1 taken off.
            const std::size_t count = findAll<Image>(*game()->pPuzzlePieces[row]).size() - 1;
            EXPECT_TRUE(counts.insert(count).second);
            // Tile and row share an index: the tile at `row` carries the numeral for that row.
            EXPECT_TRUE(
                findAll<Image>(*game()->pNumbers[row].node)[0]->fileName().ends_with(std::to_string(count) + ".png"));
        }
        // Those tiles that do not sit yet, and the check.
        for (std::size_t move = 0; move <= game()->pNumbers.size() && player.move(*this, true); ++move) wait(500ms);
        EXPECT_TRUE(game()->pGameFinished);
        wait(400ms);
    }
};

TEST_F(CountItemsTest, PlaysToTheEndWithMistakesAndThenAgain) {
    openGame("dawn/counting");
    pressPlay();
    awaitRound(1);
    // 110 units away is refused and 90 is accepted below, so the reach lies between the two.
    carry(0, slot(0) + Vec2{-110, 0});
    EXPECT_TRUE(waits(0)) << "out of reach";
    carry(0, slot(0) + Vec2{-90, 0});
    // Within reach of slot 0, which tile 0 holds, so the tile goes back instead of taking the
    // place.
    carry(1, slot(0) + Vec2{0, 75});
    EXPECT_TRUE(waits(1)) << "the nearest slot is taken";
    carry(1, slot(2));
    EXPECT_EQ(timesPlayed("snap.mp3"), 2);
    snap("counting-placed");
    check();
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_FALSE(waits(0));
    // The check sends back only the misplaced tile; tile 0 stays, and round 1 is then solved from
    // there.
    EXPECT_TRUE(waits(1));

    for (int round = 1; round <= 5; ++round) {
        awaitRound(round);
        solveRound();
    }
    snap("counting-won");
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    EXPECT_TRUE(game()->pNumbers.empty());
    pressPlay();
    awaitRound(1);
    solveRound();
    // The total is still that of the first play, so the second added no mistake.
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    leaveToBoard();
}

TEST_F(CountItemsTest, ACheckWinsNothingBeforeTheRoundAndTakesAHeldTileBack) {
    openGame("dawn/counting");
    wait(1500ms);
    tap(*game()->pPlayButton);
    check();
    EXPECT_EQ(timesPlayed("gameok.mp3"), 0);

    awaitRound(1);
    // The check is still under way when the tile is dragged, so the tile is taken back and its
    // slot stays free.
    tap(*game()->pCheckButton->pDisplayGroup);
    drag(centreOf(*game()->pNumbers[0].node), slot(0), 15);
    wait(500ms);
    EXPECT_TRUE(waits(0));
    EXPECT_TRUE(game()->pSolutionPositions[0].isFree);
}

}  // namespace
}  // namespace lumka
