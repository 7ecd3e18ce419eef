// Plays white's move that gains the most within three moves, or the one that gains the least.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/checkers.h"
#include "drive/players/player.h"

namespace drive {

class CheckersPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
