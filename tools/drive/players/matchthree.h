// Swaps two gems that make a line, or two that make none.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/matchthree.h"
#include "drive/players/player.h"

namespace drive {

class MatchThreePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// The first swap down the first column that makes no line.
    static lumka::GemMove uselessSwap();
};

}  // namespace drive
