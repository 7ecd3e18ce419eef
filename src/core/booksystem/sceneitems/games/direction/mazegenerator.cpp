/*
 * Carves a random path from the first column to the last by opening walls in a closed grid. An
 * attempt walks cell by cell and fails at its first dead end; generateMaze repeats attempts until
 * one is solved and meets the caller's rule. complicateMaze then opens passages off the path, and
 * so belongs after generation.
 */
#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"

#include <algorithm>
#include <limits>

#include "core/libs/tablehelper.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr int kMaxAttempts = 2000;
constexpr std::array kSides{Side::North, Side::South, Side::West, Side::East};
// Indexed by slotOf, so entry n must be the side opposite to enumerator n of Side: North is 0 and
// finds South.
constexpr std::array kFacingSides{Side::South, Side::North, Side::East, Side::West};

std::size_t slotOf(Side side) { return static_cast<std::size_t>(side); }

std::vector<Side> shuffledCandidates(const Maze& maze, MazePlace place, MazeWalk walk) {
    // A recorded path may leave the first column only eastwards. A walk that steps back into that
    // column ends there, as the cell to its east is already on the path.
    const bool eastOnly = walk == MazeWalk::PathRecording && place.column == 1;
    std::vector<Side> sides;
    for (const Side side : kSides) {
        if (maze.contains(place.neighbour(side)) && (!eastOnly || side == Side::East)) sides.push_back(side);
    }
    return unsortTable(sides);
}

bool canJoin(const Maze& maze, MazePlace place, MazeWalk walk) {
    if (maze.isPath(place)) return false;
    // The cell being left already counts as one path neighbour, so a second one means that the
    // path would touch itself.
    return walk != MazeWalk::NoContact ||
           std::ranges::count_if(kSides, [&](Side side) { return maze.isPath(place.neighbour(side)); }) < 2;
}

/// False at a dead end.
bool addNextCell(Maze& maze, MazeWalk walk) {
    const MazePlace from = maze.pPath.back();
    for (const Side side : shuffledCandidates(maze, from, walk)) {
        const MazePlace next = from.neighbour(side);
        if (!canJoin(maze, next, walk)) continue;
        maze.pPath.push_back(next);
        maze.open(from, side);
        // The result of the deeper walk is returned as it is, without trying the remaining sides.
        // A dead end further on thus fails the whole attempt.
        if (next.column < maze.size().columns) return addNextCell(maze, walk);
        // The exit is an opening in the outer wall, beside the first cell reached in the last
        // column.
        maze.open(next, Side::East);
        maze.pExitRow = next.row;
        return true;
    }
    return false;
}

/// The last resort, when no walk gets through.
Maze straightMaze(MazeSize size, int row) {
    Maze maze(size);
    // The row must lie inside the grid, or the loop ends at once and the path stays empty. Opening
    // the last cell eastwards also makes the exit.
    for (MazePlace place{row, 1}; maze.contains(place); ++place.column) {
        maze.pPath.push_back(place);
        maze.open(place, Side::East);
    }
    maze.pExitRow = row;
    return maze;
}

}  // namespace

MazePlace MazePlace::neighbour(Side side) const {
    return {row + (side == Side::South) - (side == Side::North), column + (side == Side::East) - (side == Side::West)};
}

// Sizes below 1 are raised to 1, so the grid has at least one cell. pWalls is sized from pSize,
// which must therefore stay declared before it.
Maze::Maze(MazeSize size)
    : pSize{std::max(1, size.rows), std::max(1, size.columns)},
      pWalls(static_cast<std::size_t>(pSize.rows * pSize.columns), {true, true, true, true}) {}

std::vector<MazePlace> Maze::places() const {
    std::vector<MazePlace> all;
    for (int row = 1; row <= pSize.rows; ++row) {
        for (int column = 1; column <= pSize.columns; ++column) all.push_back({row, column});
    }
    return all;
}

bool Maze::contains(MazePlace place) const {
    return place.row >= 1 && place.row <= pSize.rows && place.column >= 1 && place.column <= pSize.columns;
}

bool Maze::isPath(MazePlace place) const { return std::ranges::find(pPath, place) != pPath.end(); }

// The place must lie inside the grid, as the index is not checked.
bool Maze::isClosed(MazePlace place, Side side) const { return pWalls[indexOf(place)][slotOf(side)]; }

void Maze::open(MazePlace place, Side side) {
    pWalls[indexOf(place)][slotOf(side)] = false;
    // A wall between two cells is stored in both, and the copies must agree whichever cell is
    // asked.
    if (const MazePlace next = place.neighbour(side); contains(next))
        pWalls[indexOf(next)][slotOf(kFacingSides[slotOf(side)])] = false;
}

// With five columns, row 2, column 3 has index 7.
std::size_t Maze::indexOf(MazePlace place) const {
    return static_cast<std::size_t>((place.row - 1) * pSize.columns + place.column - 1);
}

bool createPath(Maze& maze, MazePlace start, MazeWalk walk) {
    maze.pPath.push_back(start);
    return addNextCell(maze, walk);
}

Maze createMaze(MazeSize size, MazeWalk walk, int startRow) {
    Maze maze(size);
    const MazePlace start{std::clamp(startRow, 1, maze.size().rows), 1};
    if (!createPath(maze, start, walk) && walk != MazeWalk::PathRecording) print("No solution");
    return maze;
}

// Adding 1 before halving rounds up: five columns need 8 cells, so a path of 6 is 2 short.
int shortOfWindingPath(const Maze& maze) { return (3 * maze.size().columns + 1) / 2 - maze.pathCellsNumber(); }

Maze generateMaze(MazeSize size, MazeWalk walk, const MazeShortfall& shortfall, int startRow) {
    Maze best = straightMaze(size, std::clamp(startRow, 1, std::max(1, size.rows)));
    // The highest int lets the first solved maze replace the straight one, however far it misses
    // the rule.
    int leastMissing = std::numeric_limits<int>::max();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        Maze maze = createMaze(size, walk, startRow);
        if (!maze.isSolved()) continue;
        const int missing = shortfall(maze);
        if (missing <= 0) return maze;
        if (missing < leastMissing) {
            leastMissing = missing;
            best = std::move(maze);
        }
    }
    print("No maze of this size meets its rule: taking the best walk found");
    return best;
}

void complicateMaze(Maze& maze) {
    for (const MazePlace place : maze.places()) {
        if (maze.isPath(place)) continue;
        // The candidates lie inside the grid, so the outer walls stay closed here. The path and
        // its exit row do not change either.
        const std::vector<Side> sides = shuffledCandidates(maze, place, MazeWalk::Standard);
        const auto closed = std::ranges::find_if(sides, [&](Side side) { return maze.isClosed(place, side); });
        if (closed != sides.end()) maze.open(place, *closed);
    }
}

}  // namespace lumka
