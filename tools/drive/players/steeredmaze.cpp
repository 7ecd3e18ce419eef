#include "drive/players/steeredmaze.h"

#include "drive/players/mazeroute.h"

namespace drive {

using namespace lumka;

bool SteeredMazePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<SteeredMaze>();
    if (!game || game->pAnimating) return false;
    const MazePlace here = game->pWalkerPlace;
    const Maze& maze = game->pMaze;
    // The walker starts outside, beside the first cell.
    const auto next = maze.contains(here) ? nextTowards(maze, here, maze.pPath.back()) : maze.pPath.front();
    if (!next) return false;
    // A mistake runs into a wall where there is one.
    constexpr std::array kSides{Side::East, Side::South, Side::West, Side::North};
    auto side = std::ranges::find_if(kSides, [&](Side side) {
        return rightly ? here.neighbour(side) == *next : maze.contains(here) && maze.isClosed(here, side);
    });
    if (side == kSides.end())
        side = std::ranges::find_if(kSides, [&](Side side) { return here.neighbour(side) != *next; });
    app.tap(*game->arrow(*side));
    return true;
}

}  // namespace drive
