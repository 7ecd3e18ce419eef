// Tilts the bucket under the lowest ball, or away from it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"
#include "drive/players/player.h"

namespace drive {

class CatchPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
