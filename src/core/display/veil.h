// The dark sheet that an overlay lays over the scene below.
#pragma once

#include "core/display/designspace.h"
#include "platform/display/shapes.h"

namespace lumka {

/// It covers the screen and stops every touch and tap. `view` is in content coordinates.
inline Ref<Rect> addVeil(Group& view) {
    const auto veil = view.addAt<Rect>(contentCentre(), contentSize(), kBlack.withAlpha(0.8f));
    veil->isHitTestable = true;
    veil->swallowInput();
    return veil;
}

}  // namespace lumka
