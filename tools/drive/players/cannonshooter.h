// Fires the cannon along an arc that comes down on the first enemy, or far over it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/cannonshooter.h"
#include "drive/players/player.h"

namespace drive {

class CannonShooterPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
