// Drags a thing that lies about into its own container, or into another.
#pragma once

#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"
#include "drive/players/player.h"

namespace drive {

class TidyUpPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
