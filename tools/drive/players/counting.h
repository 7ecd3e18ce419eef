// Brings each row the tile of its count, or of another row, and checks when every tile sits.
#pragma once

#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"
#include "drive/players/player.h"

namespace drive {

class CountingPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
