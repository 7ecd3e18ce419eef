// The way through a maze from any cell, for the players of the mazes, whom a random hand may have led astray.
#pragma once

#include <optional>

#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"

namespace drive {

/// The neighbour of `from` on the way to `goal` through open sides; none from the goal or from outside.
std::optional<lumka::MazePlace> nextTowards(const lumka::Maze& maze, lumka::MazePlace from, lumka::MazePlace goal);

}  // namespace drive
