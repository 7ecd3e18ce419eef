// Kicks when the arrow points into a corner: briefly, for a goal, or too long, for a miss.
#pragma once

#include "core/booksystem/sceneitems/games/direction/penalties.h"
#include "drive/players/player.h"

namespace drive {

class PenaltiesPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Waits for the arrow to point into a corner, then holds the ball for so long. False if it never did.
    static bool kick(AppSimulation& app, Millis hold);
};

}  // namespace drive
