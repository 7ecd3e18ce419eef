// Brings the basket a thing that the list still asks for, or one that it does not.
#pragma once

#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"
#include "drive/players/player.h"

namespace drive {

class NightMarketPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
