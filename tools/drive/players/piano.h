// Waits for the next falling note to come down to the line, and taps its key, or the key beside it.
#pragma once

#include "core/booksystem/sceneitems/games/music/piano.h"
#include "drive/players/player.h"

namespace drive {

class PianoPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Waits for the song's note of that index. Gives false if it did not come down to the line in time.
    static bool playNote(AppSimulation& app, std::size_t index, bool rightKey);
};

}  // namespace drive
