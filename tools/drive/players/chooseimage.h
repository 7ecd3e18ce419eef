// Taps the picture of the word, which is dealt first, or another.
#pragma once

#include "core/booksystem/sceneitems/games/language/chooseimage.h"
#include "drive/players/player.h"

namespace drive {

class ChooseImagePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
