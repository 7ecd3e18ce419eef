// Sails the figure to the next station of the route that was shown, or to a later one.
#pragma once

#include "core/booksystem/sceneitems/games/memory/memorizepath.h"
#include "drive/players/player.h"

namespace drive {

class MemorizePathPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
