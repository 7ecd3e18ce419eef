// Drags each piece to the slot of its loudness, or to another, and checks when all sit.
#pragma once

#include "core/booksystem/sceneitems/games/music/sortbyvolume.h"
#include "drive/players/player.h"

namespace drive {

class SortByVolumePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
