// Drags a picture back to the spot where it was shown, or to another, and checks a full row.
#pragma once

#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"
#include "drive/players/player.h"

namespace drive {

class MemorizePositionsPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
