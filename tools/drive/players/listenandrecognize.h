// Listens to the statement, then taps the picture that made the sound, or another.
#pragma once

#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"
#include "drive/players/player.h"

namespace drive {

class ListenPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;
};

}  // namespace drive
