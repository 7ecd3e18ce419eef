#include "drive/players/mazewithgravity.h"

#include <cmath>
#include <utility>

#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"
#include "drive/players/mazeroute.h"

namespace drive {

using namespace lumka;

bool MazeWithGravityPlayer::move(AppSimulation& app, bool rightly) {
    constexpr int kFrames = 30;
    const auto game = awaiting<MazeWithGravity>();
    if (!game) return false;
    const float pitch = game->pItemXML.child("wall").number("width", 0);
    const Vec2 at = game->pBall->position() / pitch;
    const MazePlace here{static_cast<int>(std::lround(at.y)) + 1, static_cast<int>(std::lround(at.x)) + 1};
    const Maze& maze = game->pMaze;
    // Beyond the last cell of the path lies the exit.
    const MazePlace exit = maze.pPath.back().neighbour(Side::East);
    const MazePlace goal = rightly ? maze.pPath.back() : maze.pPath.front();
    const Vec2 target = cellCentre(nextTowards(maze, here, goal).value_or(rightly ? exit : goal), pitch);
    // Leans towards the target and against the ball's speed, and lets go at the end, so that it does not overshoot.
    Vec2 last = game->pBall->position();
    for (int frame = 0; frame < kFrames && game && !game->pGameFinished && distance(last, target) > 25; ++frame) {
        const Vec2 now = game->pBall->position();
        const Vec2 pull = (target - now) / 60 - (now - std::exchange(last, now)) / 3;
        app.lean(pull.length() > 1 ? pull.normalized() : pull);
        app.step();
    }
    app.lean({});
    return true;
}

}  // namespace drive
