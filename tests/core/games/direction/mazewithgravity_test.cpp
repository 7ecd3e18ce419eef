/*
 * Plays the tilting maze with the physics running, first as a complete game and then under random
 * tilts. The fixture opens the scene and presses play, after which awaitRound() and solve() take
 * turns. That order matters: solve() does nothing while pGameFinished is still set from the round
 * before.
 */
#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"

#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"
#include "drive/players/mazewithgravity.h"
#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "support/apptest.h"

namespace lumka {
namespace {

// Distance between the centres of neighbouring cells, with cell {1, 1} at the origin. A ball at x
// 410, y 190 gives 2.05 and 0.95, which round to column 3, row 2.
constexpr float kPitch = 200;

class MazeWithGravityTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        openGame("sunset/maze");
        game = current<MazeWithGravity>();
        pressPlay();
    }

    void awaitRound(int round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
    }

    void solve() {
        drive::MazeWithGravityPlayer player;
        // Each move is counted as ten frames, so a ball that gets stuck fails the test after 20 s
        // of game time instead of looping for ever.
        for (Millis rolled{}; !game->pGameFinished && rolled < 20s; rolled += 10 * kFrameTime) player.move(*this, true);
        EXPECT_TRUE(game->pGameFinished);
    }

    Ref<MazeWithGravity> game;
};

TEST_F(MazeWithGravityTest, PlaysToTheEndWithAWrongTurnAndThenAgain) {
    lean({-1, -1});
    wait(2s);
    EXPECT_EQ(coinsEarned(), 0);
    for (int round = 1; round <= 5; ++round) {
        awaitRound(round);
        snap("maze-round" + std::to_string(round));
        EXPECT_TRUE(physics().isRunning());
        solve();
        EXPECT_EQ(coinsEarned(), 70 * round);
        EXPECT_FALSE(physics().isRunning()) << "the ball stops where it reached the treat";
    }
    EXPECT_EQ(game->pAccelerometerInstructions->alpha, 0);
    EXPECT_EQ(awaitGameOver(), 350);
    playAgain();
    pressPlay();
    awaitRound(1);
    solve();
    EXPECT_EQ(game->pCoins, 70);
    leaveToBoard();
}

TEST_F(MazeWithGravityTest, UnderAnyTiltTheBallLeavesOnlyByTheExit) {
    awaitRound(1);
    Random random(3);
    for (int jolt = 0; jolt < 150 && game->pIteration < 5; ++jolt) {
        lean({static_cast<float>(random.between(-1, 1)), static_cast<float>(random.between(-1, 1))});
        for (int frames = random.between(5, 90); frames > 0; --frames) {
            // The place is checked after every frame, so that even a brief slip through a wall is
            // caught.
            step();
            const Vec2 at = game->pBall->position() / kPitch;
            const MazePlace place{static_cast<int>(std::lround(at.y)) + 1, static_cast<int>(std::lround(at.x)) + 1};
            ASSERT_TRUE(game->pMaze.contains(place) || place == game->pMaze.pPath.back().neighbour(Side::East));
        }
    }
}

}  // namespace
}  // namespace lumka
