/*
 * Searches breadth first from the goal, so that the cell noted for each place is its neighbour on
 * a shortest way, and the answer is a single lookup.
 */
#include "drive/players/mazeroute.h"

#include <deque>

namespace drive {

using namespace lumka;

std::optional<MazePlace> nextTowards(const Maze& maze, MazePlace from, MazePlace goal) {
    if (!maze.contains(from) || from == goal) return std::nullopt;
    // Walks out from the goal, noting for each cell reached the cell that it was reached from.
    const auto indexOf = [&](MazePlace place) {
        // Rows and columns count from 1: with 5 columns, row 2 and column 3 give (2 - 1) * 5 + 3 -
        // 1 = 7.
        return static_cast<std::size_t>((place.row - 1) * maze.size().columns + place.column - 1);
    };
    std::vector<std::optional<MazePlace>> onwards(maze.places().size());
    // Marked with itself, so that the walk never enters the goal again.
    onwards[indexOf(goal)] = goal;
    for (std::deque<MazePlace> reached{goal}; !reached.empty(); reached.pop_front()) {
        for (const Side side : {Side::North, Side::South, Side::West, Side::East}) {
            const MazePlace next = reached.front().neighbour(side);
            if (!maze.contains(next) || maze.isClosed(reached.front(), side) || onwards[indexOf(next)]) continue;
            onwards[indexOf(next)] = reached.front();
            reached.push_back(next);
        }
    }
    // Still empty if no open way joins the two.
    return onwards[indexOf(from)];
}

}  // namespace drive
