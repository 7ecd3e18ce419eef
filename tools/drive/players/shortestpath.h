// Backs the runner with the shortest way, or the one with the longest.
#pragma once

#include "core/booksystem/sceneitems/games/direction/shortestpath.h"
#include "drive/players/player.h"

namespace drive {

class ShortestPathPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
