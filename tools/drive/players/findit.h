// Taps a hidden object that is still to be found, or a corner of the picture where none is.
#pragma once

#include "core/booksystem/sceneitems/games/perception/findit.h"
#include "drive/players/player.h"

namespace drive {

class FindItPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
