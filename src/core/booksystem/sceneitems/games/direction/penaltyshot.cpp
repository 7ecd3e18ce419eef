/*
 * Settles a whole kick in advance: angle and power give the landing point, the goal areas sort out
 * misses, and random rolls decide whether the keeper spoils the save he makes by default.
 */
#include "core/booksystem/sceneitems/games/direction/penaltyshot.h"

namespace lumka {
namespace {

constexpr float kWeakestReach = 390;
constexpr float kAlwaysSaved = 450;
constexpr float kNeverSaved = 550;

}  // namespace

std::string PenaltyShot::netAnimation() const {
    const std::string height = landing.y > 330 ? "center" : "up";
    return "goal" + height + (landing.x > 770 ? "right" : landing.x > 580 ? "center" : "left");
}

PenaltyShot takePenalty(float rotation, float power, Random& random, const GoalAreas& areas) {
    using enum PenaltyShot::Outcome;
    const auto roll = [&](int low, int high) { return static_cast<float>(random.between(low, high)); };
    const float reach = kWeakestReach * power;
    PenaltyShot shot{.direction = Vec2::fromAngle(rotation - 90)};
    shot.keeperTarget = shot.landing = kPenaltySpot + shot.direction * reach;

    if (!areas.goal(shot.landing)) {
        shot.outcome = areas.posts(shot.landing) ? Post : Out;
        const float side = shot.landing.x < kKeeperSpot.x ? -1 : 1;
        shot.keeperTarget = kKeeperSpot + Vec2{side * roll(200, 300), -roll(50, 150)};
        return shot;
    }
    // Up to 450 the keeper reaches the landing point without delay, so the preset Saved stands:
    // power 1.1 gives 429, while 1.5 gives 585, which scores whenever it is on target.
    if (reach <= kAlwaysSaved) return shot;

    const auto blunders = [&] { return roll(1, 100) < 40; };
    const auto diveLate = [&] {
        shot.outcome = Goal;
        shot.keeperDelay = Millis{roll(100, 250)};
    };
    if (reach > kNeverSaved) diveLate();
    if (blunders()) {
        shot.outcome = Goal;
        // The dive mirrors the landing about the keeper: a ball at x 766 sends him to 566.
        shot.keeperTarget = kKeeperSpot + Vec2{kKeeperSpot.x - shot.landing.x, -roll(10, 100)};
    }
    if (blunders()) diveLate();
    return shot;
}

}  // namespace lumka
