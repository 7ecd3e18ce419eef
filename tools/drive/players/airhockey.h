// Holds the pusher for a point, attacking the puck no faster than a child's hand, or leaving the goal open.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/airhockey.h"
#include "drive/players/player.h"

namespace drive {

class AirHockeyPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
