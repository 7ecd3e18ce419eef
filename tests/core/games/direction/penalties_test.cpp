#include "core/booksystem/sceneitems/games/direction/penalties.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "drive/players/penalties.h"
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
    EXPECT_EQ(outcome(25, 570), Goal);
    EXPECT_EQ(outcome(0, 570), Post);
    EXPECT_EQ(outcome(0, 620), Out);
    int goals = 0;
    for (int kick = 0; kick < 2000; ++kick) goals += outcome(0, 500) == Goal;
    EXPECT_NEAR(goals, 1256, 80);
}

}  // namespace
}  // namespace lumka
