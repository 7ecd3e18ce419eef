// Taps the place where the thing hid, or another.
#pragma once

#include "core/booksystem/sceneitems/games/memory/hideandseek.h"
#include "drive/players/player.h"

namespace drive {

class HideAndSeekPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
