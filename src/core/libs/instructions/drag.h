// The hint of a finger that drags from one point to another.
#pragma once

#include "core/libs/instructions/hint.h"

namespace lumka {

struct DragHintOptions {
    Vec2 from;
    Vec2 to;
    Millis duration = 500ms;
    /// It stays in sight on its way back.
    bool backvisible = false;
};

class DragHint : public Hint {
public:
    explicit DragHint(const DragHintOptions& options);

    /// Starts afresh, also when it is already moving.
    void startAnimation() override;
    void hide() override;
    void changePositions(std::optional<Vec2> from, std::optional<Vec2> to);

    // Read anew at every step.
    Vec2 pFrom;
    Vec2 pTo;

private:
    void goThere();
    void goBack();
    void slideTo(Vec2 point, Callback then);

    Millis pDuration;
    bool pBackVisible;
};

}  // namespace lumka
