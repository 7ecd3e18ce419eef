// The hint of a device that rocks from side to side.
#pragma once

#include "core/libs/instructions/hint.h"

namespace lumka {

class AccelerometerHint : public Hint {
public:
    AccelerometerHint();

    void startAnimation() override;
    /// Fades it out; it goes on rocking unseen.
    void hide() override { to({.alpha = 0}, {.time = kFadeOutTime}); }

private:
    void swingTo(float angle, Millis time, Easing ease);

    Handle pSwing;
};

}  // namespace lumka
