/*
 * Rides the runner game frame by frame, jumping when an obstacle comes within a given number of
 * frames. The fixture opens the game and starts the ride before each test, so test bodies begin
 * with the runner already moving. Levels are read from the game's own XML, and several tests ride
 * until the level number passes their count. Limits on the frames keep a ride that never gets
 * there from running for ever.
 */
#include "core/booksystem/sceneitems/games/arcade/runner.h"

#include <map>

#include "core/display/designspace.h"
#include "core/display/spineobject.h"
#include "drive/players/runner.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class RunnerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        openGame("dawn/platform");
        game = current<RunnerGame>();
        start();
    }

    // The tap comes before the ride is active and must not count as a jump. Used for the first
    // game and again after a replay.
    void start() {
        pressPlay();
        tap(contentCentre());
        EXPECT_FALSE(game->pJumping);
        ASSERT_TRUE(stepUntil([&] { return game->pActive; }));
    }

    /// Jumps `lead` frames ahead of every obstacle, and touches none, until the last level has been completed.
    void rideThroughEveryLevel(float lead) {
        // The ride ends when the level number exceeds the number of levels, which means that the
        // last one has been completed.
        const auto levels = std::ssize(game->pItemXML.child("levels").children("level"));
        for (int frame = 0; game->pLevel <= levels; ++frame) {
            ASSERT_LT(frame, 9000);
            if (!game->pJumping && drive::RunnerPlayer::framesToObstacle() <= lead) tap(contentCentre());
            step();
            if (frame == 110) snap("runner-riding");
            ASSERT_EQ(game->pLives->count(), 3) << "level " << game->pLevel;
        }
        EXPECT_EQ(timesPlayed("squash.mp3"), 0);
    }

    void crash() {
        ASSERT_TRUE(stepUntil([&] { return !game->pActive; }, 60s));
    }

    Ref<RunnerGame> game;
};

TEST_F(RunnerTest, AnEarlyJumpClearsEveryObstacleOfEveryLevel) { rideThroughEveryLevel(21); }

TEST_F(RunnerTest, SoDoesOneHalfASecondLaterAndThreeCrashesEndTheGame) {
    EXPECT_TRUE(game->pInstructions->isVisible);
    rideThroughEveryLevel(6);
    EXPECT_FALSE(game->pInstructions);
    for (int lives = 2; lives > 0; --lives) {
        crash();
        EXPECT_EQ(game->pLives->count(), lives);
        wait(533ms);
        snap("runner-crash");
        // The two waits since the crash make 3399 ms with the ride still stopped, and 200 ms more
        // must see it going again, with the runner immune. The restart is thus pinned between
        // about 3.4 and 3.6 seconds.
        wait(2866ms);
        EXPECT_FALSE(game->pActive);
        wait(200ms);
        EXPECT_TRUE(game->pActive && game->pInmortal);
    }
    crash();
    EXPECT_EQ(game->pMessage->text(), "Game Over");
    const int coins = awaitGameOver();
    EXPECT_EQ(std::to_string(coins), game->pScore->text());
    EXPECT_EQ(coinsEarned(), coins);

    playAgain();
    start();
    EXPECT_EQ(game->pLives->count(), 3);
    EXPECT_EQ(game->pMessage->text(), "Level 1");
    EXPECT_EQ(game->pScore->text(), "0");
    leaveToBoard();
}

TEST_F(RunnerTest, RidingOntoAnObstacleWhileImmuneFlattensItAndSheComesDown) {
    const float ground = game->pPlayer->y;
    Node& obstacle = *game->pLandscape->pObstacles.front().node;
    game->pInmortal = true;
    ASSERT_TRUE(stepUntil([&] { return timesPlayed("squash.mp3") == 1; }));
    // Immunity ends while the flattened obstacle is still near, so the unchanged lives at the end
    // show that it no longer hurts.
    game->pInmortal = false;
    wait(200ms);
    EXPECT_LT(obstacle.yScale, 0.01);
    wait(500ms);
    EXPECT_NEAR(game->pPlayer->y, ground, 0.1);
    EXPECT_EQ(game->pLives->count(), 3);
}

TEST_F(RunnerTest, EachLevelShowsAsManyStarsAsItsNumberUnderItsWordsUntilTheGameIsOver) {
    const auto levels = std::ssize(game->pItemXML.child("levels").children("level"));
    for (int frame = 0, level = 0; game->pLevel <= levels; ++frame) {
        ASSERT_LT(frame, 9000);
        // Stores the new level and compares the old one in a single step. Starting from 0 makes
        // the first frame count as a change, so level 1 is checked as well.
        if (std::exchange(level, game->pLevel) != game->pLevel) {
            EXPECT_EQ(game->pMessage->text(), "Level " + std::to_string(level));
            EXPECT_EQ(std::ssize(game->pLevelStars->children()), level);
            EXPECT_TRUE(game->pLevelStars->isVisible);
            // y grows downwards, so the greater value is the lower place on the screen.
            EXPECT_GT(game->pLevelStars->y, game->pMessage->pDisplayGroup->y);
        }
        if (!game->pJumping && drive::RunnerPlayer::framesToObstacle() <= 21) tap(contentCentre());
        step();
    }
    // The last life lost while the stars are still up.
    game->pLives->reset(1);
    ASSERT_TRUE(stepUntil([&] { return !game->pActive; }, 4s));
    // Shows that the stars have not simply faded out yet. Otherwise the check on their visibility
    // would prove little.
    ASSERT_TRUE(game->pLevelStars->alpha > 0);
    EXPECT_EQ(game->pMessage->text(), "Game Over");
    EXPECT_FALSE(game->pLevelStars->isVisible);
}

TEST_F(RunnerTest, EachCoinCountsOnceAndGoesAtTheNextFrameAndTheLastLevelRidesOn) {
    const auto levels = game->pItemXML.child("levels").children("level");
    const auto lastLevel = static_cast<int>(levels.size());
    const float lastSpeed = levels.back().number("speed", 0);
    // Each level's speed, as ridden.
    std::map<int, float> speeds;
    std::vector<Ref<Node>> collectedLastFrame;
    // Starts from the coins already held, as the ride began in the fixture before any counting
    // here.
    int coinsCollected = game->pCoins;
    bool pressed = false;
    // One frame a turn, so that each frame's coins are seen.
    for (int frame = 0; game->pCoins < levels.back().integer("completedscore", 0) + 10; ++frame) {
        ASSERT_LT(frame, 12000) << "at level " << game->pLevel << " with " << game->pCoins << " coins";
        // Press and release fall in separate turns. A whole tap in one turn could hide the coins
        // touched between the two.
        if (pressed) {
            release(contentCentre());
            pressed = false;
        } else if (!game->pJumping && drive::RunnerPlayer::framesToObstacle() <= 21) {
            press(contentCentre());
            pressed = true;
        } else {
            step();
        }
        // A reference turns false once its node is gone. Each touched coin must be gone one turn
        // later, so none enters the tally twice.
        for (const Ref<Node>& coin : collectedLastFrame) {
            EXPECT_FALSE(coin) << "a coin collected at frame " << frame - 1 << " is still on the way";
        }
        collectedLastFrame.clear();
        for (const RunnerLandscape::Thing& coin : game->pLandscape->pGameCoins) {
            if (coin.pTouched) collectedLastFrame.push_back(coin.node);
        }
        coinsCollected += static_cast<int>(collectedLastFrame.size());
        // Keeps the first speed seen on each level, and only while riding, so that a stopped
        // runner's speed is not recorded.
        if (game->pActive) speeds.emplace(game->pLevel, game->pSpeed);
    }
    EXPECT_EQ(game->pCoins, coinsCollected) << "coins counted against coins collected";
    EXPECT_EQ(game->pScore->text(), std::to_string(coinsCollected));
    EXPECT_EQ(game->pLevel, lastLevel + 1) << "past the last level's score, no more levels come";
    EXPECT_EQ(game->pMessage->text(), "Level " + std::to_string(lastLevel + 1));
    // A level that was never ridden would read as 0 here, because looking up a missing key adds it
    // with that value.
    EXPECT_EQ(speeds[lastLevel + 1], lastSpeed) << "beyond the last level, she rides at its speed";
    EXPECT_EQ(speeds[1], levels.front().number("speed", 0));
    EXPECT_EQ(game->pLives->count(), 3);
}

}  // namespace
}  // namespace lumka
