// Random mazes: one path carved from the first column to the last, and side passages around it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/namespace.h"

namespace lumka {

enum class Side { North, South, West, East };

/// Counted from 1, from the top left.
struct MazePlace {
    int row = 1;
    int column = 1;

    MazePlace neighbour(Side side) const;
    bool operator==(const MazePlace&) const = default;
};

struct MazeSize {
    int rows = 5;
    int columns = 5;
};

/// A grid of cells, all closed at first.
class Maze {
public:
    explicit Maze(MazeSize size);

    MazeSize size() const { return pSize; }
    /// Row by row.
    std::vector<MazePlace> places() const;
    bool contains(MazePlace place) const;
    bool isPath(MazePlace place) const;
    bool isClosed(MazePlace place, Side side) const;
    /// Opens the neighbour's facing side too.
    void open(MazePlace place, Side side);

    int pathCellsNumber() const { return static_cast<int>(pPath.size()); }
    bool isSolved() const { return pExitRow != 0; }

    /// In walk order.
    std::vector<MazePlace> pPath;
    /// 0 unless the walk reached the last column.
    int pExitRow = 0;

private:
    std::size_t indexOf(MazePlace place) const;

    MazeSize pSize;
    std::vector<std::array<bool, 4>> pWalls;
};

enum class MazeWalk {
    Standard,
    /// The path never runs alongside itself.
    NoContact,
    /// The path never runs along the first column.
    PathRecording,
};

/// Walks from `start`, which joins the path, into an untouched maze; false at a dead end.
bool createPath(Maze& maze, MazePlace start, MazeWalk walk);
/// One attempt, which may end in a dead end.
Maze createMaze(MazeSize size, MazeWalk walk, int startRow = 1);

/// By how many cells a solved maze misses a game's rule; 0 or less meets it.
using MazeShortfall = std::function<int(const Maze&)>;

/// The rule of a path of at least one and a half times the columns.
int shortOfWindingPath(const Maze& maze);

/// Tries until the rule is met. For a size that cannot meet it, says so and gives the best walk found.
Maze generateMaze(MazeSize size, MazeWalk walk, const MazeShortfall& shortfall = shortOfWindingPath, int startRow = 1);

/// Opens one more side of every cell off the path.
void complicateMaze(Maze& maze);

}  // namespace lumka
