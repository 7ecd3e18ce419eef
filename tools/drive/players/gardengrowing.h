// Digs, sows, waters and picks the whole bed, as its step asks, or drops the tool in the sky.
#pragma once

#include "drive/players/player.h"
#include "specialgames/gardengrowing/gardengrowing.h"

namespace drive {

class GardenPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
