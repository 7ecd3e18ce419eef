// The cake's first screen: the child drags three eggs to the bowl, where they break.
#pragma once

#include "core/display/drag.h"
#include "core/display/spineobject.h"
#include "specialgames/makecake/cakestep.h"

namespace lumka {

class EggStep : public CakeStep {
    void create() override;
    void didShow() override;

    void showEggsBowl();
    void onTouchEggsBowl(const Touch& touch);
    bool onEggTouch(SpineObject& egg, Drag& drag, Vec2 home, const Touch& touch);
    void dropEgg(SpineObject& egg, Vec2 home);
    /// An egg that has gone back home.
    static void removeTrashItem(SpineObject& egg) { egg.removeSelf(); }
    void startEggAnimation(SpineObject& egg);
    void eggAnimationEvents(const AnimationNotice& notice);
    void checkEnd();

    /// From a good drop until that egg has been counted.
    bool pBusy = false;
    int pEggsBroken = 0;
};

}  // namespace lumka
