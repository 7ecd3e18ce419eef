// Taps the player who is due the ball, or another, in either game of passes.
#pragma once

#include "core/booksystem/sceneitems/games/passinggame.h"
#include "drive/players/player.h"

namespace drive {

class PassingPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
