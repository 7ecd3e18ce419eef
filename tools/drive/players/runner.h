// Jumps a little ahead of the next obstacle, or rides on into it.
#pragma once

#include "core/booksystem/sceneitems/games/arcade/runner.h"
#include "drive/players/player.h"

namespace drive {

class RunnerPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Until the rider's front wheel meets the next obstacle.
    static float framesToObstacle();
};

}  // namespace drive
