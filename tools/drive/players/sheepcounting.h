// Starts the lullaby and makes the next sheep jump at the fence, or one that is still far from it.
#pragma once

#include "drive/players/player.h"
#include "specialgames/sheepcounting/sheepcounting.h"

namespace drive {

class SheepCountingPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
