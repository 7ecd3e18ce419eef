// The cake's third screen: the child drags the mixer to and fro until the dough is smooth.
#pragma once

#include "core/display/drag.h"
#include "specialgames/makecake/cakestep.h"

namespace lumka {

class MixerStep : public CakeStep {
    void create() override;
    void didShow() override;

    void showBatidora();
    void onTouchBatidora(const Touch& touch);
    void mix();

    Drag pDrag;
    /// The dough is mixed at 100.
    double pProgress = 0;
    Handle pSoundTimer;
};

}  // namespace lumka
