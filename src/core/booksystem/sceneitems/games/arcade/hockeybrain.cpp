/*
 * Plays one side of an air hockey table as a state machine that think() advances by at most one
 * step a frame. In Reacting, Shooting and GoingBack think() does nothing, and a timer or the end
 * of a tween moves the state on. Once alerted, it goes from waiting to tracking, striking and
 * returning, then alerts itself again.
 */
#include "core/booksystem/sceneitems/games/arcade/hockeybrain.h"

#include "platform/base/random.h"

namespace lumka {
namespace {

/// A puck that comes faster than this is followed up and down.
constexpr float kThreateningSpeed = 200;
/// A puck that is slower than this is served.
constexpr float kStillSpeed = 10;
constexpr float kFurthestTrackingX = 350;
/// Both from the pusher and from the left end.
constexpr float kReach = 500;
constexpr float kStrikeSpeed = 1500;

/// Above `least` and up to `most`; `least` when there is nothing between them.
int drawAbove(int least, int most) { return most > least ? rng().between(least + 1, most) : least; }

// Never overshoots: from 100 to 400 with step 8 gives 108, from 100 to 103 gives 103. The step
// must not be negative.
float approach(float from, float to, float step) { return from + std::min(std::max(to - from, -step), step); }

}  // namespace

void HockeyBrain::startMatch(const Xml& puzzle) {
    // Filled by position, so the order must match the fields of Skill.
    pSkill = {puzzle.integer("minReactionTime", 0), puzzle.integer("maxReactionTime", 0), puzzle.integer("minforce", 0),
              puzzle.integer("maxforce", 0),        puzzle.number("serveforce", 0),       puzzle.number("speed", 0)};
    pStatus = Status::Idle;
}

void HockeyBrain::think() {
    switch (pStatus) {
        case Status::MustReact: return hesitate();
        case Status::FirstResponse: return track();
        case Status::Shoot: return strike();
        case Status::GoBack: return goBack();
        default: return;
    }
}

float HockeyBrain::hitForce() const {
    // Only the sideways speed counts, so a puck that slides straight up or down is served too.
    if (std::abs(pPuck.linearVelocity().x) < kStillSpeed) return pSkill.serveforce;
    return static_cast<float>(drawAbove(pSkill.minforce, pSkill.maxforce));
}

void HockeyBrain::hesitate() {
    pStatus = Status::Reacting;
    after(Millis(drawAbove(pSkill.minReactionTime, pSkill.maxReactionTime)),
          [this] { pStatus = Status::FirstResponse; });
}

void HockeyBrain::track() {
    const Vec2 puck = pPuck.node().position();
    const float vx = pPuck.linearVelocity().x;
    if (distance(pPusher.position(), puck) < kReach && puck.x < kReach) pStatus = Status::Shoot;
    // At a speed of 9 the pusher moves up to 9 units a frame up or down, but only 3 across. A puck
    // coming at 100 is followed across only; one moving away is not followed.
    if (vx < -kThreateningSpeed) pPusher.y = approach(pPusher.y, puck.y, pSkill.speed);
    if (vx < 0) pPusher.x = std::min(approach(pPusher.x, puck.x, pSkill.speed / 3), kFurthestTrackingX);
}

void HockeyBrain::strike() {
    pPusher.cancelTweens();
    const Vec2 puck = pPuck.node().position();
    const float seconds = distance(pPusher.position(), puck) / kStrikeSpeed;
    // Aims where the puck will be after the time needed to cover the present distance: 300 units
    // take 0.2 s, so a puck moving at -400 is met 80 units further left.
    const Vec2 target = puck + pPuck.linearVelocity() * seconds;
    // Strikes only to the right; with the target level or behind, it gives up and returns.
    if (pPusher.x >= target.x) {
        pStatus = Status::GoBack;
        return;
    }
    // Set before the delay, so the next frame does not start a second strike.
    pStatus = Status::Shooting;
    after(1ms, [this, target, seconds] {
        pPusher.to({.position = target},
                   {.time = Seconds{seconds}, .onComplete = [this] { pStatus = Status::GoBack; }});
    });
}

void HockeyBrain::goBack() {
    pStatus = Status::GoingBack;
    pPusher.cancelTweens();
    pPusher.to({.position = pRest}, {.time = 500ms, .onComplete = [this] { alert(); }});
}

}  // namespace lumka
