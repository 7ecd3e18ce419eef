// Adds up the digits on the board, and taps the card whose things, counted, do or do not make the sum.
#pragma once

#include "core/booksystem/sceneitems/games/maths/additionanditemscount.h"
#include "drive/players/player.h"

namespace drive {

class AdditionsPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
