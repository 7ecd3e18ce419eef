/*
 * Restarts three games on puzzles that cannot be played and checks that each one prints what it
 * needs and counts as finished. Each case first opens the game on its own page and then swaps in a
 * puzzle of plain properties.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ImpossibleMathsPuzzles : public AppTest {
protected:
    void expectRefused(std::vector<Xml::Property> puzzle) {
        restartWithOnlyPuzzle(std::move(puzzle));
        // The refusal shows only after the restarted game has run a little, so both checks wait
        // for it.
        wait(200ms);
        EXPECT_TRUE(wasPrinted("game needs"));
        EXPECT_TRUE(current<GameAbstract>()->pGameFinished);
    }
};

TEST_F(ImpossibleMathsPuzzles, CountingRefusesTooFewCountsNumeralsOrPlaces) {
    openGame("dawn/counting");
    expectRefused({{"max", "1"}});
    expectRefused({{"max", "9"}});
    // Here the count itself is fine, but counting up to 5 does not fit into 4 columns.
    expectRefused({{"max", "5"}, {"numcolumns", "4"}});
}

TEST_F(ImpossibleMathsPuzzles, TheMarketRefusesAListThatIsTooLongOrAsksForNothing) {
    openGame("night/nightmarket");
    expectRefused({{"listitems", "7"}, {"maxnum", "2"}});
    expectRefused({{"listitems", "0"}, {"maxnum", "2"}});
    expectRefused({{"listitems", "2"}, {"maxnum", "0"}});
}

TEST_F(ImpossibleMathsPuzzles, FlyingSumsRefuseAPuzzleWithoutAnOperationAResultTypeOrRoom) {
    openGame("day/flyingsums");
    expectRefused({{"operations", "multiplication"}, {"resulttype", "value"}, {"max", "5"}});
    expectRefused({{"operations", "addition"}, {"resulttype", "Value"}, {"max", "5"}});
    expectRefused({{"operations", "addition"}, {"resulttype", "value"}, {"max", "1"}});
    // A list that is empty straight after the refusal would prove little; three seconds give a bee
    // time to come in if the game were still sending them.
    wait(3s);
    EXPECT_TRUE(current<TapFlyingOperation>()->pFlyingObjects.empty());
}

}  // namespace
}  // namespace lumka
