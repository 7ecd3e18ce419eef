/*
 * Tests penalty kicks at two levels: the running game, where the length of a press sets the
 * strength, and the bare shot calculation. The game tests hold one reference to the game and use
 * it even after playing again, so they rely on the same object staying alive. Before a timed press
 * they step until the arrow is moving or nearly upright.
 */
#include "core/booksystem/sceneitems/games/direction/penalties.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "drive/players/penalties.h"
#include "platform/motion/clock.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using PenaltiesTest = AppTest;

TEST_F(PenaltiesTest, PlaysTenKicksWithAMissAndThenAgain) {
    openGame("sunset/penalties");
    PenaltiesGame& game = *current<PenaltiesGame>();
    const auto kick = [&](Millis hold) {
        ASSERT_TRUE(drive::PenaltiesPlayer::kick(*this, hold));
        wait(1100ms);
    };
    pressPlay();
    kick(1200ms);
    EXPECT_EQ(game.pCoins, 0);
    for (int kicks = 1; kicks < 10; ++kicks) kick(270ms);
    snap("penalties");
    // The level starts at 1 and rises with each goal, so it also counts the goals.
    const int goals = game.pLevel - 1;
    EXPECT_GT(goals, 2);
    EXPECT_EQ(timesPlayed("football_"), goals);
    EXPECT_EQ(awaitGameOver(), 15 * goals);

    playAgain();
    EXPECT_EQ(game.pScorinhos.back()->tint, kWhite.withAlpha(0.5f));
    pressPlay();
    kick(0ms);
    EXPECT_EQ(game.pIteration, 1);
    EXPECT_EQ(game.pCoins, 0);
    leaveToBoard();
}

TEST_F(PenaltiesTest, TheArrowSweepsFasterWithEachGoalButNeverInLessThanHalfASecond) {
    openGame("sunset/penalties");
    PenaltiesGame& game = *current<PenaltiesGame>();
    pressPlay();
    ASSERT_TRUE(stepUntil([&] { return game.pArrow->isVisible && game.pArrow->rotation != 0; }));
    // Steps until the arrow turns back at one end, and gives when that was.
    const auto nextTurn = [&] {
        float before = game.pArrow->rotation;
        step();
        // The first step only finds out which way the arrow is moving; the loop then runs until
        // that direction changes. The 5 s limit ends it if the arrow never turns.
        const bool rising = game.pArrow->rotation > before;
        for (Millis waited{}; waited < 5s; waited += 1000ms / 30) {
            before = game.pArrow->rotation;
            step();
            if ((game.pArrow->rotation > before) != rising) break;
        }
        return gameClock().now();
    };
    struct Sweep {
        int level;
        Millis time;
    };
    // A sweep takes 2000 ms less 100 ms for each level above the first: level 10 gives 2000 - 900
    // = 1100. Level 16 reaches the floor of 500, where level 40 stays. The tolerance of 50 ms is
    // one and a half frames.
    for (const auto& [level, time] : {Sweep{1, 2000ms}, {2, 1900ms}, {10, 1100ms}, {16, 500ms}, {40, 500ms}}) {
        game.pLevel = level;
        // The sweep under way began at the level before.
        nextTurn();
        const Millis from = nextTurn();
        EXPECT_NEAR((nextTurn() - from).count(), time.count(), 50) << "a sweep of the arrow at level " << level;
    }
}

TEST_F(PenaltiesTest, AShotOverTheGoalMouthHitsThePostAndBouncesBackTowardsTheChild) {
    openGame("sunset/penalties");
    PenaltiesGame& game = *current<PenaltiesGame>();
    pressPlay();
    ASSERT_TRUE(stepUntil([&] { return game.pArrow->isVisible && std::abs(game.pArrow->rotation) < 2; }));
    const Vec2 ball = centreOf(*game.pBall);
    press(ball);
    // Strong enough to pass over the goal mouth, not so strong that it flies over the bar.
    wait(480ms);
    // The arrow is read before the release, while it still shows the shot. Its scale times 390 is
    // the distance the ball flies.
    const float rotation = game.pArrow->rotation, reach = 390 * game.pArrow->yScale;
    release(ball);
    // Rotation 0 points up the screen, while angles are measured from the x axis, hence the
    // quarter turn.
    const Vec2 direction = Vec2::fromAngle(rotation - 90);
    const Vec2 hit = kPenaltySpot + direction * reach;
    ASSERT_TRUE(stepUntil([&] { return timesPlayed("post.mp3") == 1; }, 500ms)) << "the ball rings no post";
    EXPECT_NEAR(game.pBall->x, hit.x, 15);
    EXPECT_NEAR(game.pBall->y, hit.y, 15);
    wait(600ms);
    // The bounce keeps the sideways direction and reverses the vertical one over a distance of
    // 800. An upright shot with a reach of 570 ends 230 below the penalty spot.
    const Vec2 back = hit + Vec2{direction.x, -direction.y} * 800;
    EXPECT_NEAR(game.pBall->x, back.x, 20);
    EXPECT_NEAR(game.pBall->y, back.y, 20) << "the ball does not come back from the post";
    EXPECT_GT(game.pBall->y, kPenaltySpot.y) << "the ball does not come back past the spot";
    EXPECT_FLOAT_EQ(game.pBall->xScale, 1.4f);
    EXPECT_EQ(game.pCoins, 0);
    EXPECT_EQ(timesPlayed("football_"), 0);
    leaveToBoard();
}

class PenaltyShots : public testing::Test, public drive::Simulation {
    void SetUp() override { startEngine(); }
};

TEST_F(PenaltyShots, DependOnTheirReach) {
    using enum PenaltyShot::Outcome;
    const auto mouth = stage().addAt<Rect>(kGoalMouthCentre, kGoalMouth);
    const auto posts = stage().addAt<Rect>(kPostsCentre, kPosts);
    EXPECT_TRUE(isPointInside(kGoalMouthCentre + Vec2{294, 0}, *mouth));
    EXPECT_FALSE(isPointInside(kGoalMouthCentre + Vec2{295, 0}, *mouth)) << "the edge is outside";
    const GoalAreas areas{[&](Vec2 point) { return isPointInside(point, *mouth); },
                          [&](Vec2 point) { return isPointInside(point, *posts); }};
    Random random(3);
    const auto outcome = [&](float rotation, float reach) {
        return takePenalty(rotation, reach / 390, random, areas).outcome;
    };
    EXPECT_EQ(outcome(0, 440), Saved);
    // The same reach of 570 is a goal at 25 degrees and hits the post when straight: slanted, the
    // ball rises about 517 and lands 241 to the side, inside the half width of 295.
    EXPECT_EQ(outcome(25, 570), Goal);
    EXPECT_EQ(outcome(0, 570), Post);
    EXPECT_EQ(outcome(0, 620), Out);
    int goals = 0;
    for (int kick = 0; kick < 2000; ++kick) goals += outcome(0, 500) == Goal;
    // A straight shot of 500 scores about 63 times in 100. The calls share one seeded generator,
    // so the count repeats from run to run, but adding a call before this loop can shift it.
    EXPECT_NEAR(goals, 1256, 80);
}

}  // namespace
}  // namespace lumka
