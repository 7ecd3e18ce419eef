/*
 * Tests air hockey at two levels. The first fixture opens the real game, plays points through a
 * scripted player or raw drags, and reads scores and state back from the running game. The second
 * puts the computer's brain alone on a bare stage, where the test sets the puck's place and speed
 * and the brain thinks once per frame. Between them, a plain test feeds the velocity tracker
 * hand-made times and points. Distances and times are exact, so changing a speed or a reaction
 * time means recomputing the expected values.
 */
#include "core/booksystem/sceneitems/games/arcade/airhockey.h"

#include "core/booksystem/sceneitems/games/arcade/hockeybrain.h"
#include "core/libs/xmlparser.h"
#include "drive/players/airhockey.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"
#include "support/apptest.h"
#include "support/enginetest.h"

namespace lumka {
namespace {

class AirHockeyTest : public AppTest {
protected:
    // Looks the game up on every call, so no test holds on to a game across a replay.
    static Ref<AirHockeyGame> game() { return current<AirHockeyGame>(); }
    static Vec2 onScreen(Vec2 point) { return game()->pGameGroup->localToContent(point); }
    static Vec2 puck() { return game()->pPuck.node->position(); }
    static Vec2 pusher() { return game()->pUser.pusher.node->position(); }

    // Plays one point, won by the user when rightly is true and lost otherwise. The point must be
    // active before the scripted player moves. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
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
    // Nothing is pressed between the defeat screen and this wait: the lost match restarts by
    // itself, with the computer's score back at 0.
    ASSERT_TRUE(stepUntil([] { return game()->pActive; }));
    EXPECT_EQ(game()->pComputer.score->text(), "0");

    // Three points win the match; the cap of 15 tries keeps the loop finite if some of them are
    // not won.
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
    // The drag aims at x 660 but the pusher stops at 700, the limit of its half.
    drag(onScreen(pusher()), onScreen({660, 480}), 12);
    EXPECT_EQ(pusher().x, 700);
    EXPECT_NEAR(game()->pPuck.body->linearVelocity().x, -1300, 500);

    // Moves the puck far off the table; the game must notice within 600 ms and reset it without
    // giving the user a point.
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
    // The speeds of the steps are added, not averaged: 20 / 10 ms is 2 and 10 / 10 ms is 1, which
    // makes 3. The jump from 20 to 50 took 0 ms and is left out, as it would divide by zero.
    EXPECT_FLOAT_EQ(tracker.getVelocity(20ms), 3);
    // By 215 ms only the step that ended at 20 ms still counts; at 220 ms, when it is 200 ms old,
    // it has dropped out too.
    EXPECT_FLOAT_EQ(tracker.getVelocity(215ms), 1);
    EXPECT_FLOAT_EQ(tracker.getVelocity(220ms), 0);
}

/// The computer's player alone, against a puck that the test throws.
class HockeyBrainTest : public engine::EngineTest {
protected:
    static constexpr Vec2 kRest{100, 480};

    void SetUp() override {
        EngineTest::SetUp();
        physics().start();
        physics().setGravity({0, 0});
        pusher = stage().addAt<Circle>(kRest, 70);
        puckNode = stage().addAt<Circle>({900, 200}, 30);
        puck = addBody(*puckNode, {.friction = 0, .radius = 30.f, .isSleepingAllowed = false});
        brain = pusher->own<HockeyBrain>(*pusher, *puck);
        // A reaction time between 300 and 301 ms leaves almost no spread, so the tests can tell
        // the frame before a reaction from the one after it.
        brain->startMatch(xmlparser::ParseXmlText(R"(<puzzle minReactionTime="300" maxReactionTime="301"
            minforce="40" maxforce="42" serveforce="25" speed="30"/>)")
                              .child("puzzle"));
        pusher->onFrame([this] { brain->think(); });
    }

    /// Puts the puck somewhere with a velocity, and wakes the brain.
    void throwPuck(Vec2 at, Vec2 velocity) {
        puckNode->setPosition(at);
        puck->setLinearVelocity(velocity);
        // Comes last, so that the brain wakes to the new position and velocity.
        brain->alert();
    }

    Ref<Circle> pusher, puckNode;
    Ref<Body> puck;
    Ref<HockeyBrain> brain;
};

TEST_F(HockeyBrainTest, WaitsItsReactionTimeThenTracksNoFurtherThanItsLine) {
    throwPuck({1300, 200}, {-300, 0});
    wait(300ms);
    EXPECT_EQ(pusher->position(), kRest) << "still reacting";
    ASSERT_TRUE(stepUntil([&] { return pusher->position() != kRest; }, 100ms));
    EXPECT_EQ(pusher->y, kRest.y - 30) << "a puck that comes fast is followed up and down";
    EXPECT_EQ(pusher->x, kRest.x + 10) << "and forwards at a third of that";
    wait(1500ms);
    EXPECT_EQ(pusher->y, puckNode->y);
    EXPECT_EQ(pusher->x, 350) << "tracking never passes its line";
}

TEST_F(HockeyBrainTest, FollowsASlowPuckOnlyForwards) {
    throwPuck({1200, 200}, {-150, 0});
    wait(400ms);
    const Vec2 before = pusher->position();
    // Three frames at a third of speed 30 give 3 * 10 = 30 forwards, while y stays put although
    // the puck is at another height.
    step(3);
    EXPECT_EQ(pusher->y, before.y);
    EXPECT_EQ(pusher->x, before.x + 30);
}

TEST_F(HockeyBrainTest, StrikesAPuckInReachAndThenGoesBack) {
    throwPuck({400, 480}, {});
    ASSERT_TRUE(stepUntil([&] { return pusher->x > kRest.x; }, 500ms)) << "a still puck in reach is struck";
    // The puck is 300 away, so the strike takes 300 / 1.5 = 200 ms, within the 300 ms allowed.
    ASSERT_TRUE(stepUntil([&] { return pusher->x >= 399; }, 300ms)) << "in its distance / 1.5 ms";
    ASSERT_TRUE(stepUntil([&] { return pusher->position() == kRest; }, 600ms)) << "and it is back 500 ms later";
    EXPECT_EQ(brain->hitForce(), 25) << "a still puck is served";
    puck->setLinearVelocity({-200, 0});
    const float force = brain->hitForce();
    EXPECT_TRUE(force == 41 || force == 42) << "a moving one is struck harder, not " << force;
}

TEST_F(HockeyBrainTest, NeverStrikesAPuckBehindIt) {
    pusher->setPosition({300, 480});
    throwPuck({200, 700}, {});
    float lowest = pusher->y;
    // Since y grows downwards, the largest y seen shows any move towards the puck at 700, even one
    // already undone by the end.
    pusher->onFrame([&] { lowest = std::max(lowest, pusher->y); });
    ASSERT_TRUE(stepUntil([&] { return pusher->position() == kRest; }, 1s)) << "it goes back instead";
    EXPECT_EQ(lowest, 480) << "without a move towards the puck";
}

}  // namespace
}  // namespace lumka
