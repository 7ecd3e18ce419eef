// The two shapes of screen on which every place is looked at, and the part of the design space that both show.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "core/display/designspace.h"
#include "drive/appsimulation.h"

namespace lumka {

/// A phone shows only y 105 to 855 of the design space, and a tablet only x 26 to 1306.
constexpr Bounds kShownByEveryShape{26, 105, 1306, 855};
constexpr std::pair<const char*, Size> kScreenShapes[] = {{"tablet", drive::kTabletScreen},
                                                          {"phone", drive::kPhoneScreen}};

/// Where a node lies in the design space.
inline Bounds designBoundsOf(const Node& node) {
    const Bounds shown = node.contentBounds();
    const Vec2 origin = designOrigin();
    return {shown.xMin - origin.x, shown.yMin - origin.y, shown.xMax - origin.x, shown.yMax - origin.y};
}

/// Whether `inner` keeps at least `margin` from each edge of `outer`.
inline testing::AssertionResult liesWithin(const Bounds& inner, const Bounds& outer, float margin = 0) {
    if (inner.xMin >= outer.xMin + margin && inner.yMin >= outer.yMin + margin && inner.xMax <= outer.xMax - margin &&
        inner.yMax <= outer.yMax - margin)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "x " << inner.xMin << " to " << inner.xMax << ", y " << inner.yMin << " to "
                                       << inner.yMax << " comes nearer than " << margin << " to the edges of x "
                                       << outer.xMin << " to " << outer.xMax << ", y " << outer.yMin << " to "
                                       << outer.yMax;
}

/// Whether each pixel of a screenshot within `area`, in content coordinates, is one that `passes`.
inline testing::AssertionResult showsOnly(const Bitmap& screen, const Bounds& area,
                                          const std::function<bool(Pixel)>& passes) {
    const float scale = static_cast<float>(screen.width) / contentSize().width;
    const Bounds shown = Bounds{area.xMin * scale, area.yMin * scale, area.xMax * scale, area.yMax * scale}.intersected(
        {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    int failing = 0;
    Vec2 first;
    for (int y = static_cast<int>(std::ceil(shown.yMin)); y < static_cast<int>(shown.yMax); ++y) {
        for (int x = static_cast<int>(std::ceil(shown.xMin)); x < static_cast<int>(shown.xMax); ++x) {
            if (passes(screen.at(x, y))) continue;
            if (failing++ == 0) first = {static_cast<float>(x), static_cast<float>(y)};
        }
    }
    if (failing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << failing << " pixels are something else, the first at pixel " << first.x
                                       << ", " << first.y;
}

/// Within `tolerance` of `colour` in each channel.
inline std::function<bool(Pixel)> colourNear(Pixel colour, int tolerance) {
    return [=](Pixel pixel) {
        return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
               std::abs(pixel.b - colour.b) <= tolerance;
    };
}

}  // namespace lumka
