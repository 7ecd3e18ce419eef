// Bakes the cake screen by screen: eggs, flour, mixer, oven, and the first of each decoration.
#pragma once

#include "drive/players/player.h"
#include "specialgames/makecake/decorationstep.h"

namespace drive {

class CakePlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Drags an egg from the box to this far from the middle of the bowl.
    static void dropEgg(AppSimulation& app, Vec2 offBowl);
    /// Holds the mixer and swings it from side to side.
    static void stir(AppSimulation& app, int moves);
};

}  // namespace drive
