// The cake's fifth screen: the child switches the oven on and watches the cake rise.
#pragma once

#include "core/libs/instructions/countdown.h"
#include "specialgames/makecake/cakestep.h"

namespace lumka {

class OvenStep : public CakeStep {
    void create() override;
    void didShow() override;

    void onTapOvenButton();
    void timesUp();

    Ref<Countdown> pCountdown;
};

}  // namespace lumka
