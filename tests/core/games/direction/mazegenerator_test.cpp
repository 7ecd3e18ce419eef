/*
 * Generates many random mazes and checks rules that must hold for whatever maze comes out, rather
 * than comparing with fixed layouts. The tests go from complete mazes, through single walks that
 * may fail, to sizes too small for the usual rule. The fixture starts the engine but opens no
 * game.
 */
#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"

#include "support/apptest.h"

namespace lumka {
namespace {

class MazeGeneratorTest : public testing::Test, public drive::Simulation {
    void SetUp() override { startEngine(); }
};

TEST_F(MazeGeneratorTest, EveryWalkCarvesOneOpenPathToTheOnlyExit) {
    for (const MazeWalk walk : {MazeWalk::Standard, MazeWalk::NoContact, MazeWalk::PathRecording}) {
        for (int round = 0; round < 30; ++round) {
            const int startRow = walk == MazeWalk::PathRecording ? 3 : 1;
            Maze maze = generateMaze({5, 5}, walk, shortOfWindingPath, startRow);
            complicateMaze(maze);
            ASSERT_GE(maze.pathCellsNumber(), 8);
            EXPECT_EQ(maze.pPath[1], (MazePlace{startRow, 2}));
            int contacts = 0, passages = 0;
            for (const MazePlace place : maze.places()) {
                int openings = 0;
                for (const Side side : {Side::North, Side::South, Side::West, Side::East}) {
                    const bool open = !maze.isClosed(place, side);
                    // Two path cells side by side count as a contact even with a wall between
                    // them, and as a passage when the wall is open.
                    const bool alongPath = maze.isPath(place) && maze.isPath(place.neighbour(side));
                    openings += open;
                    contacts += alongPath;
                    passages += alongPath && open;
                    if (maze.contains(place.neighbour(side))) continue;
                    // On the outer border the one opening allowed is the east side of the path's
                    // last cell.
                    EXPECT_EQ(open, side == Side::East && place == maze.pPath.back());
                }
                EXPECT_GT(openings, 0);
            }
            // Each passage is seen from both of its cells. A path of 8 cells has 7 links and so
            // counts 14; a higher count would mean a shortcut between path cells.
            EXPECT_EQ(passages, 2 * (maze.pathCellsNumber() - 1));
            EXPECT_TRUE(walk != MazeWalk::NoContact || contacts == passages);
        }
    }
}

TEST_F(MazeGeneratorTest, AWalkFromAnyRowEitherReachesTheLastColumnOrStopsAtADeadEnd) {
    for (int row = 1; row <= 4; ++row) {
        Maze maze({4, 6});
        // A single walk may run into a dead end, so either result is accepted as long as the
        // return value, isSolved() and the path's last column agree.
        const bool solved = createPath(maze, {row, 1}, MazeWalk::Standard);
        EXPECT_EQ(maze.pPath.front(), (MazePlace{row, 1}));
        EXPECT_EQ(solved, maze.isSolved());
        EXPECT_EQ(solved, maze.pPath.back().column == 6);
    }
}

TEST_F(MazeGeneratorTest, ASizeThatCannotMeetTheRuleStillGivesAWayOut) {
    for (const MazeSize size : {MazeSize{1, 5}, {4, 2}, {2, 3}, {1, 1}})
        EXPECT_TRUE(generateMaze(size, MazeWalk::Standard).isSolved());
}

}  // namespace
}  // namespace lumka
