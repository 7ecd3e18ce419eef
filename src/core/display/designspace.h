// The 1332 x 960 space in which every screen is composed, and how it lies on the screen that there is.
#pragma once

#include "core/namespace.h"
#include "platform/display/stage.h"

namespace lumka {

constexpr Size kDesignSize{1332, 960};
constexpr Vec2 kDesignCentre = kDesignSize.centre();

/// The width of each black side bar on a screen that is wider than the design space.
inline float gWideScreenCorrection = 0;

inline Size contentSize() { return stage().contentSize(); }
inline Vec2 contentCentre() { return stage().contentCentre(); }
/// Where the design space's top left corner lies on screen.
inline Vec2 designOrigin() { return contentCentre() - kDesignCentre; }

/// What of the design space is on screen, less `inset` at the left and the right.
inline Bounds visibleDesignArea(float inset = gWideScreenCorrection) {
    return Bounds::around(kDesignCentre, {contentSize().width - 2 * inset, contentSize().height});
}

// For a node in design coordinates: its distance from the screen's edge, or from the side bar there.
inline void fromDeviceTop(Node& node, float distance) { node.y = visibleDesignArea().yMin + distance; }
inline void fromDeviceBottom(Node& node, float distance) { node.y = visibleDesignArea().yMax - distance; }
inline void fromDeviceLeft(Node& node, float distance) { node.x = visibleDesignArea().xMin + distance; }
inline void fromDeviceRight(Node& node, float distance) { node.x = visibleDesignArea().xMax - distance; }

}  // namespace lumka
