// Turns the cards of either pairs game, knowing that cards 0 and 1 are a pair, then 2 and 3, and so on.
#pragma once

#include "core/booksystem/sceneitems/games/memory/pairs.h"
#include "drive/players/player.h"

namespace drive {

class PairsPlayer : public Player {
public:
    /// Turns the partner of a card that is up alone, or else the first card that is still down.
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
