// Taps the one picture of a kind of its own, or one of those that are alike.
#pragma once

#include "core/booksystem/sceneitems/games/perception/intruder.h"
#include "drive/players/player.h"

namespace drive {

class IntruderPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
