// Taps the part of the body that is asked for, or the empty side of the picture.
#pragma once

#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"
#include "drive/players/player.h"

namespace drive {

class TapBodyPartPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
