#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "drive/players/airhockey.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class AirHockeyTest : public AppTest {
protected:
    static Ref<AirHockeyGame> game() { return current<AirHockeyGame>(); }
    static Vec2 onScreen(Vec2 point) { return game()->pGameGroup->localToContent(point); }
    static Vec2 puck() { return game()->pPuck.node->position(); }
    static Vec2 pusher() { return game()->pUser.pusher.node->position(); }

    void playPoint(bool rightly) {
        require([] { return game()->pActive; }, "a point");
        ASSERT_TRUE(drive::AirHockeyPlayer().move(*this, rightly));
    }
};

TEST_F(AirHockeyTest, ALostMatchStartsAgainAndAWonOneEndsTheGame) {
    openGame("night/airhockey");
    while (!game()->pGameFinished) {
        playPoint(false);
        ASSERT_FALSE(game()->pActive);
    }
    ASSERT_EQ(game()->pComputer.pNumber, 3);
    ASSERT_TRUE(stepUntil([] { return game()->pDefeatScreen->isVisible; }));
    snap("airhockey-defeat");
    EXPECT_EQ(timesPlayed("gamebetter.mp3"), 1);
    ASSERT_TRUE(stepUntil([] { return game()->pActive; }));
    EXPECT_EQ(game()->pComputer.score->text(), "0");

    for (int point = 0; point < 15 && game()->pUser.pNumber < 3; ++point) playPoint(true);
    snap("airhockey-won");
    EXPECT_EQ(awaitGameOver(), 0);
    playAgain();
    ASSERT_TRUE(stepUntil([] { return game()->pActive; }));
    EXPECT_EQ(game()->pUser.pNumber, 0);
    EXPECT_EQ(puck(), game()->pPuck.rest);
    leaveToBoard();
}

TEST_F(AirHockeyTest, ABriskSwipeCrossesTheTableInASecondAndThePusherStaysInItsHalf) {
    openGame("night/airhockey");
    ASSERT_TRUE(stepUntil([] { return game()->pActive; }));
    drag(onScreen(pusher()), onScreen({660, 480}), 12);
    EXPECT_EQ(pusher().x, 700);
    EXPECT_NEAR(game()->pPuck.body->linearVelocity().x, -1300, 500);

    game()->pPuck.node->y = 2000;
    wait(600ms);
    EXPECT_TRUE(wasPrinted("Force reset"));
    EXPECT_EQ(game()->pUser.pNumber, 0);
}

TEST(VelocityTracker, SumsRecentStepsAndSkipsThoseThatTookNoTime) {
    VelocityTracker tracker;
    tracker.addVelocityPoint(0ms, {0, 0});
    tracker.addVelocityPoint(10ms, {20, 0});
    tracker.addVelocityPoint(10ms, {50, 0});
    tracker.addVelocityPoint(20ms, {60, 0});
    EXPECT_FLOAT_EQ(tracker.getVelocity(20ms), 3);
    EXPECT_FLOAT_EQ(tracker.getVelocity(215ms), 1);
    EXPECT_FLOAT_EQ(tracker.getVelocity(220ms), 0);
}

}  // namespace
}  // namespace lumka
