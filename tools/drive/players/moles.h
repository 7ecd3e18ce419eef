// Whacks a mole that is out of its hole, or one that is still in it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/moles.h"
#include "drive/players/player.h"

namespace drive {

class MolesPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
