// Taps the arrow towards the next cell of the path, or another, in either maze with arrows.
#pragma once

#include "core/booksystem/sceneitems/games/direction/steeredmaze.h"
#include "drive/players/player.h"

namespace drive {

class SteeredMazePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
