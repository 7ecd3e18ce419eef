// A skeleton small enough to reason about: an arm whose paw is small in the default skin and big in the skin "big".
#pragma once

#include "drive/simulation.h"
#include "platform/render/bitmap.h"

namespace engine {

inline constexpr const char* kArmSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "paw"}],
  "skins": {"default": {"hand": {"paw": {"width": 10, "height": 10}}},
            "big": {"hand": {"paw": {"width": 40, "height": 40}}}},
  "events": {"clap": {"string": "loud"}},
  "animations": {
    "idle": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1}]}}},
    "rest": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1}]}}, "events": [{"time": 0, "name": "clap"}]},
    "lift": {"bones": {"root": {"rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 90}]}}},
    "reach": {"bones": {"hand": {"translate": [{"time": 0, "curve": [0.5, 0, 1, 1]}, {"time": 1, "x": 100, "curve": "stepped"}, {"time": 2}]}}}}})";

/// Adds "arm.json", its atlas "arm.atlas" and its picture to the resources, in `folder`.
inline void addArmSkeleton(const drive::Simulation& simulation, const std::string& folder = "") {
    simulation.addResource(folder + "arm.json", kArmSkeleton);
    simulation.addResource(folder + "arm.png", Bitmap(8, 8).encodePng());
    simulation.addResource(folder + "arm.atlas",
                           "\narm.png\nsize: 8,8\npaw\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n");
}

}  // namespace engine
