// Marks the cell that Lumka would choose at her best, for the child, or one at random.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/tictactoe.h"
#include "drive/players/player.h"

namespace drive {

class TicTacToePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
