// Does what the step of brushing asks for, or puts a thing back where it was.
#pragma once

#include "drive/players/player.h"
#include "specialgames/brushteeth/brushteeth.h"

namespace drive {

class BrushTeethPlayer : public Player {
public:
    bool move(AppSimulation& app, bool rightly) override;

    /// Takes the big brush and moves it to and fro over the teeth.
    static void scrub(AppSimulation& app, int strokes, float length);
    /// Leans to each side in turn, for a moment each.
    static void tilt(AppSimulation& app, std::initializer_list<float> leans);
};

}  // namespace drive
