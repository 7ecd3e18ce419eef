// Touch areas that a small finger can hit, around buttons whose pictures stay smaller.
#pragma once

#include "core/namespace.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace lumka {

/// The least, each way, that a child of three can be sure to hit.
constexpr float kSmallestTouch = 110;
/// A button in a top corner. The back button and the speech button beside it stand 120 apart.
constexpr Size kCornerTouch{120, 130};
/// A button of a dialog or a popup, which has room around it.
constexpr Size kDialogTouch{150, 150};

/// Gives `button` an invisible margin, `area` in size and centred on its origin, whose touches and taps its own
/// listeners hear. What it draws keeps its size.
inline Ref<Rect> widenTouchArea(Group& button, Size area) {
    const auto margin = button.add<Rect>(area);
    margin->isVisible = false;
    margin->isHitTestable = true;
    margin->toBack();
    return margin;
}

}  // namespace lumka
