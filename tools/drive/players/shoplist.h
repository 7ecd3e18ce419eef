// Carries to the basket what the list still wants, or a kind that it does not, and checks a full basket.
#pragma once

#include "core/booksystem/sceneitems/games/memory/shoplist.h"
#include "drive/players/player.h"

namespace drive {

class ShopListPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
