// The hint of a hand that taps at (x, y).
#pragma once

#include "core/display/spineobject.h"
#include "core/libs/instructions/hint.h"

namespace lumka {

class TapHint : public Hint {
public:
    /// The finger lands at `fingertip`, measured from (x, y).
    explicit TapHint(Vec2 fingertip = {}) {
        const auto hand = newSpineObject(*this, {.skeletonFile = kFolder + "hand.json", .position = fingertip});
        if (hand) hand->setAnimation(0, "animation", true);
    }

    void startAnimation() override {
        alpha = 1;
        isVisible = true;
    }
    void hide() override { isVisible = false; }
};

}  // namespace lumka
