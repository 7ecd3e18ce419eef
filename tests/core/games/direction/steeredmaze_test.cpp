/*
 * Walks two arrow-steered mazes that share a base class but treat a wrong direction differently.
 * The fixture counts the game's events by name while arrows are tapped and each animation is
 * awaited. The tests make some deliberate mistakes in the first round, then leave the rest of that
 * round and the following ones to the driver.
 */
#include "drive/players/steeredmaze.h"

#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"
#include "core/booksystem/sceneitems/games/direction/mazewithexample.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class SteeredMazeTest : public AppTest {
protected:
    void open(const std::string& scene) {
        openGame(scene);
        game = current<SteeredMaze>();
        // Connected before play is pressed, so that no event of the first round is missed. The
        // counts are never cleared and run on through a replay.
        game->events.connect(*game, [this](const ItemEvent& event) { ++heard[event.name]; });
        pressPlay();
        awaitRound(1);
    }

    void awaitRound(int round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
    }

    void go(Side direction) {
        tap(*game->arrow(direction));
        ASSERT_TRUE(stepUntil([&] { return !game->pAnimating; }));
    }

    /// Walks the rest of the path.
    void solve() {
        drive::SteeredMazePlayer player;
        while (!game->pGameFinished) {
            ASSERT_TRUE(player.move(*this, true));
            ASSERT_TRUE(stepUntil([&] { return !game->pAnimating; }));
        }
    }

    void finishAndPlayAgain(const std::string& name) {
        for (int round = 1; round <= 5; ++round) {
            awaitRound(round);
            snap(name + std::to_string(round));
            solve();
        }
        EXPECT_EQ(awaitGameOver(), 0);
        playAgain();
        pressPlay();
        awaitRound(1);
        solve();
        // Five rounds of the first game and one of the replay. The caller must not have completed
        // a round before.
        EXPECT_EQ(heard["gameIterationOK"], 6);
    }

    Ref<SteeredMaze> game;
    std::map<std::string, int> heard;
};

TEST_F(SteeredMazeTest, AWallIsAWrongAnswerThatLocksTheArrowsForAMoment) {
    open("day/mazewitharrows");
    go(Side::North);
    // This arrow comes while the wall's lock still holds, so it neither moves the walker nor
    // counts as a second wrong answer.
    go(Side::East);
    EXPECT_EQ(heard["gameKO"], 1);
    EXPECT_EQ(game->pWalker->position(), Vec2{});
    wait(500ms);
    go(Side::East);
    // Going back counts as a right step here and puts the walker at the start again.
    go(Side::West);
    EXPECT_EQ(heard["gameOK"], 2);
    finishAndPlayAgain("mazewitharrows");
    EXPECT_FALSE(game.as<MazeWithArrows>()->pObject->isVisible);
    leaveToBoard();
}

TEST_F(SteeredMazeTest, TheExampleIsOnlyWalkedForwardsAndOtherPressesSnap) {
    open("night/mazewithexample");
    const Vec2 origin = game->pMazeRepresentation->localToContent({});
    go(Side::South);
    go(Side::East);
    go(Side::East);
    go(Side::West);
    // South and west snap without moving the walker, and two steps east end in column 2, so the
    // walker starts at column 0, just outside the maze.
    EXPECT_EQ(game->pWalkerPlace, (MazePlace{1, 2}));
    EXPECT_EQ(timesPlayed("snap.mp3"), 2);
    EXPECT_EQ(heard["gameOK"], 2);
    EXPECT_EQ(game->pMazeRepresentation->localToContent({}), origin);
    finishAndPlayAgain("mazewithexample");
    EXPECT_EQ(heard["gameKO"], 0);
    for (const auto& cell : game.as<MazeWithExample>()->pPathCells) EXPECT_FALSE(cell.pReference->isVisible);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
