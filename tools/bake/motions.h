// Turns the keyframe rows of a rig into the animations of a skeleton file.
#pragma once

#include <nlohmann/json.hpp>

#include "bake/sourcetext.h"

namespace bake {

using Json = nlohmann::ordered_json;

struct Motion {
    /// In seconds.
    float duration = 0;
    std::vector<Words> rows;
};

/// `skeleton` already has its bones, slots and skins. `scale` is in skeleton units to the drawing's unit.
void addAnimation(Json& skeleton, const std::string& name, const Motion& motion, float scale);

/// With few enough decimals to keep the file short.
double rounded(float value);

}  // namespace bake
