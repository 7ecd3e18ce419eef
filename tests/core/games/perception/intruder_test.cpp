/*
 * Plays the odd-one-out game through five rounds with a mistake first, then replays it, and checks
 * that too few or empty groups are refused. The fixture answers a round and then waits a fixed
 * time, so the tests can read the round number directly without stepping until it changes.
 */
#include "core/booksystem/sceneitems/games/perception/intruder.h"

#include "core/libs/xmlparser.h"
#include "drive/players/intruder.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class IntruderTest : public AppTest {
protected:
    static Ref<IntruderGame> game() { return current<IntruderGame>(); }

    void answer(bool right) {
        ASSERT_TRUE(drive::IntruderPlayer().move(*this, right));
        // A right answer leads on to the next round, so its wait has to cover that change; after a
        // wrong one the same round goes on.
        wait(right ? 2900ms : 900ms);
    }
};

TEST_F(IntruderTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/intruder");
    pressPlay();
    answer(false);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    for (int round = 1; round <= 5; ++round) {
        ASSERT_EQ(game()->pIteration, round);
        answer(true);
    }
    // Nothing is paid in this game, so the sum at the end is 0 even with five right answers.
    EXPECT_EQ(awaitGameOver(), 0);
    playAgain();
    pressPlay();
    answer(true);
    EXPECT_EQ(game()->pIteration, 2);
    leaveToBoard();
}

TEST_F(IntruderTest, RefusesFewerThanTwoGroupsOrAnEmptyOne) {
    openGame("day/intruder");
    // One group alone, and then two groups of which the second has no items; both must give the
    // same message.
    for (const std::string groups :
         {"<group><item>a.png</item><item>b.png</item></group>", "<group><item>a.png</item></group><group/>"}) {
        printed.clear();
        const Xml element = xmlparser::ParseXmlText("<item><groups>" + groups + "</groups></item>").child("item");
        const auto refusing = buildItem<IntruderGame>(stage(), {"refusing", element});
        refusing->startGame(1);
        EXPECT_TRUE(wasPrinted("needs two or more groups")) << groups;
        EXPECT_TRUE(refusing->pObjects.empty());
        refusing.destroy();
    }
}

}  // namespace
}  // namespace lumka
