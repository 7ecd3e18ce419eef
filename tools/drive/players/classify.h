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
    /// Drags the top card of the pile and lets it go at `at`, in the game box. Gives false for an empty pile.
    static bool dropTopCard(AppSimulation& app, const lumka::ClassifyGame& game, Vec2 at);
};

}  // namespace drive
