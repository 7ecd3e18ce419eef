// Confetti that waits above the screen until it is let fall, and then never runs out.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace lumka {

class Confetti : public Group {
public:
    Confetti();

    void letFall();

private:
    /// Speeds are per frame.
    struct Flake {
        Ref<Circle> node;
        float startX;
        float fallSpeed;
        float swaySpeed;
        float phase;
        float amplitude;
        float spin;
    };

    void createConfetti();
    void advance();

    std::vector<Flake> pFlakes;
};

}  // namespace lumka
