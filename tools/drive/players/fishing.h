// Drops a line as a fish of its own kind, or of another, is about to pass under it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/fishing.h"
#include "drive/players/player.h"

namespace drive {

class FishingPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Waits for such a fish for at most `limit`, and gives whether it came.
    static bool dropLine(AppSimulation& app, bool ownKind, Millis limit);
};

}  // namespace drive
