// A skeleton's pose, and the keyframes that change it. As in the files, y points up and angles run anticlockwise.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace engine {

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotPose {
    /// Empty shows nothing.
    std::string attachment;
    Color color;
};

struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Goes `share` of the way to `other`, and takes its attachments at once.
    void blendTowards(const Pose& other, float share);
};

/// How a value travels from its key to the next one.
struct Curve {
    bool stepped = false;
    /// The two control points of a Bezier curve from (0, 0) to (1, 1); without them it is straight.
    std::optional<std::array<Vec2, 2>> handles;

    float operator()(float time) const;
};

template <class Value>
struct Timeline {
    struct Key {
        float time;
        Value value;
        Curve curve;
    };

    /// The index of its bone or slot.
    std::size_t target;
    /// In order of time.
    std::vector<Key> keys;
};

struct KeyedEvent {
    float time = 0;
    std::string name;
    std::optional<std::string> text;
};

/// Times are in seconds. Bone keys are relative to the setup pose.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<std::string>> attachments;
    std::vector<KeyedEvent> events;

    /// Sets what it has keys for and leaves the rest of `pose` alone.
    void apply(float time, const Pose& setup, Pose& pose) const;
};

}  // namespace engine
