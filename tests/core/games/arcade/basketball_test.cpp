/*
 * Plays basketball in the running app by dragging the ball as a user would, or through a scripted
 * player that scores. A round starts at the whistle and takes one shot; a miss brings another
 * whistle, and three goals end the game.
 */
#include "core/booksystem/sceneitems/games/arcade/basketball.h"

#include "drive/players/basketball.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class BasketballTest : public AppTest {
protected:
    static Ref<BasketballGame> game() { return current<BasketballGame>(); }

    void awaitWhistle() {
        require([] { return game()->pUserCanPlay; }, "the whistle");
    }

    void pullBall(Vec2 pull) {
        const Vec2 ball = centreOf(*game()->pBall);
        drag(ball, ball + pull, 2);
    }

    /// Lobs the ball so that it comes down on the middle of the hoop.
    void score() {
        // A shot made before the whistle is ignored, so the wait has to come first.
        awaitWhistle();
        ASSERT_TRUE(drive::BasketballPlayer().move(*this, true));
        // The finished flag goes up after each goal, not just after the last one.
        ASSERT_TRUE(stepUntil([] { return game()->pGameFinished; }, 3s)) << "hoop at " << game()->pBasket->y;
    }
};

TEST_F(BasketballTest, RetriesAMissScoresThreeTimesAndPlaysAgain) {
    openGame("sunset/basketball");
    pressPlay();
    pullBall({-100, 100});
    EXPECT_TRUE(game()->pInstructions) << "no shot while the hoop moves";
    awaitWhistle();

    const Vec2 ball = centreOf(*game()->pBall);
    press(ball);
    moveTo(ball + Vec2{-90, 120});
    EXPECT_EQ(game()->pArrows.size(), 5u);
    snap("basketball-aim");
    moveTo(ball);
    EXPECT_TRUE(game()->pArrows.empty());
    // Letting go at the centre, with no pull left, still counts as a shot, and it misses.
    release(ball);
    EXPECT_FALSE(game()->pInstructions);
    step();
    EXPECT_GT(std::abs(game()->pBallBody->angularVelocity()), 0) << "a shot spins the ball";
    awaitWhistle();
    // The miss has not moved the count on: the same round is tried again.
    EXPECT_EQ(game()->pIteration, 1);
    EXPECT_GT(timesPlayed("basket/bounce.mp3"), 0);

    std::optional<GameResult> result;
    // Connected before the first goal, so that the completion event cannot be missed.
    game()->events.connect(*game(), [&](const ItemEvent& event) {
        if (event.name == "gameCompleted") result = event.params;
    });
    score();
    score();
    snap("basketball-goal");
    EXPECT_TRUE(game()->pScoreBalls[1].good->isVisible);
    EXPECT_FALSE(game()->pScoreBalls[2].good->isVisible);
    score();
    EXPECT_EQ(awaitGameOver(), 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->hasLevels, false);
    EXPECT_EQ(result->hasReward, false);

    playAgain();
    pressPlay();
    EXPECT_FALSE(game()->pScoreBalls[0].good->isVisible);
    score();
    EXPECT_EQ(game()->pIteration, 1);
    leaveToBoard();
}

TEST_F(BasketballTest, EveryHoopHeightCanBeScored) {
    openGame("sunset/basketball");
    pressPlay();
    game()->pIterations = 60;
    // Scores 59 goals, one short of the 60 that would end the match. The macro stops the loop at
    // the first failure inside score(), whose message gives the hoop's height.
    for (int turn = 1; turn < game()->pIterations; ++turn) ASSERT_NO_FATAL_FAILURE(score());
}

}  // namespace
}  // namespace lumka
