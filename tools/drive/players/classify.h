// Drags the top card of the pile to a free slot of its own column, or of another, and checks a full table.
#pragma once

#include "core/booksystem/sceneitems/games/sortandclassify/classify.h"
#include "drive/players/player.h"

namespace drive {

class ClassifyPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Where `move` takes the top card: the first free slot of its own column, or of another. Null for none.
    static const lumka::ClassifyGame::Slot* aimOf(const lumka::ClassifyGame& game, bool rightly);
};

}  // namespace drive
