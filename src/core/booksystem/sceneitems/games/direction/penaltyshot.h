// The rules of a penalty kick: where the ball lands, and what the keeper does about it.
#pragma once

#include <functional>
#include <string>

#include "core/namespace.h"
#include "platform/base/geometry.h"
#include "platform/base/random.h"
#include "platform/base/time.h"

namespace lumka {

constexpr Vec2 kPenaltySpot{666, 770};
constexpr Vec2 kKeeperSpot{666, 430};
/// Where a kick is a goal, and, around it, where it hits the woodwork.
constexpr Size kGoalMouth{590, 400};
constexpr Vec2 kGoalMouthCentre{666, 420};
constexpr Size kPosts{700, 440};
constexpr Vec2 kPostsCentre{666, 380};

/// Whether a point lies strictly inside the goal mouth, and inside the posts.
struct GoalAreas {
    std::function<bool(Vec2)> goal;
    std::function<bool(Vec2)> posts;
};

struct PenaltyShot {
    enum class Outcome { Goal, Saved, Post, Out };

    Outcome outcome = Outcome::Saved;
    Vec2 direction;
    Vec2 landing;
    Vec2 keeperTarget;
    Millis keeperDelay = 0ms;

    /// The net's animation for a goal at this spot.
    std::string netAnimation() const;
};

/// `rotation` is in degrees from straight up, and `power` from 1 to 2.
PenaltyShot takePenalty(float rotation, float power, Random& random, const GoalAreas& areas);

}  // namespace lumka
