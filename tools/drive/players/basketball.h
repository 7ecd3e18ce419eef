// Lobs the ball so that it comes down on the middle of the hoop, or falls short.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/basketball.h"
#include "drive/players/player.h"

namespace drive {

class BasketballPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
