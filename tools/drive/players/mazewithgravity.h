// Tilts the maze so that the ball rolls along the path, or away from it.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"
#include "drive/players/player.h"

namespace drive {

class MazeWithGravityPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
