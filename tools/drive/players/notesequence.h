// Repeats the notes that were played, as far as the child must now, or starts with a wrong one.
#pragma once

#include "core/booksystem/sceneitems/games/memory/notesequence.h"
#include "drive/players/player.h"

namespace drive {

class NoteSequencePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
