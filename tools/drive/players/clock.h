// Reads the clock's hands and taps a button that does, or does not, show their time.
#pragma once

#include "core/booksystem/sceneitems/games/time/clock.h"
#include "drive/players/player.h"

namespace drive {

class ClockPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
