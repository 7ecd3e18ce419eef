/*
 * Plays a series of ten penalty kicks. An arrow swings until the ball is pressed, grows while it
 * is held, and gives the kick its direction and power on release. The outcome is settled at that
 * moment by takePenalty; the dive, the flight and the score then act it out through tweens and
 * timers. After a pause the score either starts the next kick or completes the game.
 */
#include "core/booksystem/sceneitems/games/direction/penalties.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"

namespace lumka {
namespace {

using enum PenaltyShot::Outcome;

constexpr int kKicks = 10;
constexpr int kCoinsPerGoal = 15;
constexpr float kWidestAim = 85;
constexpr float kKeeperReach = 60;
constexpr float kGroundY = 530;
constexpr Millis kFlightTime = 400ms;
constexpr Millis kDiveTime = 400ms;
const Timing kBounce{.time = 1000ms, .ease = easing::outBounce};

constexpr Color kOpenMark = kWhite.withAlpha(0.5f);
constexpr Color kGoalMark{0.40625f, 0.6484375f, 0.28515625f};
constexpr Color kMissMark{0.8515625f, 0.2890625f, 0.2890625f};

}  // namespace

Ref<Group> PenaltiesGame::build(const ItemSource& source) {
    beforeBuild(source);
    pAnimatedGoal = newSpineObject(
        *pGameGroup, {.skeletonFile = pResourcePath + "penalties/animatedgoal.json", .position = {655, 574}});
    if (pAnimatedGoal) pAnimatedGoal->yScale = 0.85f;
    pGoalFront = addPicture(*pGameGroup, "goalfront", {838, 427}, {655, 361});
    // These rectangles are not shown. They serve as shapes against which shootBall tests points.
    const auto addArea = [this](Vec2 centre, Size size) {
        const auto area = pGameGroup->addAt<Rect>(centre, size);
        area->isVisible = false;
        return area;
    };
    pPosts = addArea(kPostsCentre, kPosts);
    pGoal = addArea(kGoalMouthCentre, kGoalMouth);
    pGoalKeeper = pGameGroup->add<Group>();
    pStanding = addPicture(*pGoalKeeper, "lumka1", {135, 319});
    pParanding = addPicture(*pGoalKeeper, "lumka2", {152, 323});
    pArrow = addPicture(*pGameGroup, "arrow", {81, 144}, kPenaltySpot);
    // Anchored at its foot, the arrow turns and stretches about the penalty spot.
    pArrow->anchor.y = 1;
    pBall = addPicture(*pGameGroup, "ball", {123, 123});
    buildScore();
    pInstructions = pGameGroup->addAt<TapHint>(kPenaltySpot);
    resetKeeper();
    resetBall();
    pLevel = 1;
    return pDisplayGroup;
}

Ref<Image> PenaltiesGame::addPicture(Group& parent, const std::string& name, Size size, Vec2 position) {
    return parent.addAt<Image>(position, resource("penalties/" + name + ".png"), size);
}

void PenaltiesGame::buildScore() {
    Group& score = *pGameGroup->addAt<Group>({270, 0});
    fromDeviceBottom(score, 65);
    addPicture(score, "scorebg", {490, 92});
    for (int kick = 0; kick < kKicks; ++kick) {
        // The marks run from -205 to 200 in steps of 45, which roughly centres them on the score's
        // background.
        pScorinhos.push_back(addPicture(score, "ball", {40, 40}, {-205 + 45 * static_cast<float>(kick), -3}));
        pScorinhos.back()->tint = kOpenMark;
    }
}

// A new game recolours the ten marks made by buildScore, so pScorinhos keeps one entry for each
// kick.
void PenaltiesGame::customStartGame() {
    for (const Ref<Image>& mark : pScorinhos) mark->tint = kOpenMark;
}

void PenaltiesGame::nextIteration() {
    beforeNextIteration();
    resetKeeper();
    resetBall();
    startArrowRotation();
    playSound("whistle");
    // The ball listens only during a round: the handle is cancelled on release, so one round
    // cannot give two shots.
    pBallListener = pBall->onTouch([this](const Touch& touch) { return onTouchBall(touch); });
    if (pInstructions) {
        pInstructions->startAnimation();
        pInstructions->toFront();
    }
}

void PenaltiesGame::resetKeeper() {
    pStanding->isVisible = true;
    pParanding->isVisible = false;
    pGoalKeeper->rotation = 0;
    pGoalKeeper->xScale = 1;
    pGoalKeeper->setPosition(kKeeperSpot);
}

// The arrow's rotation is left as it was, and the next swing sets out from there. Its length
// returns to 1, the least power.
void PenaltiesGame::resetBall() {
    pBall->setPosition(kPenaltySpot);
    pBall->setScale(1);
    pArrow->cancelTweens();
    pArrow->isVisible = true;
    pArrow->yScale = 1;
    // The ball goes last so that it lies over the arrow's foot. This also brings it out from
    // behind the goal front after a goal.
    pArrow->toFront();
    pBall->toFront();
}

void PenaltiesGame::startArrowRotation() {
    // Level 1 takes 2000 ms for a swing and level 5 takes 1600 ms. The time stops falling at 500
    // ms, from level 16 on.
    Millis time = std::max(2000ms - (pLevel - 1) * 100ms, 500ms);
    // From upright the arrow covers 85 degrees instead of 170, so half the time keeps its speed
    // the same.
    if (pArrow->rotation == 0) time /= 2;
    // Each swing starts the opposite one when it completes, until the tween is cancelled.
    pArrow->to({.rotation = pArrow->rotation > 0 ? -kWidestAim : kWidestAim},
               {.time = time, .ease = easing::inOutQuad, .onComplete = [this] { startArrowRotation(); }});
}

bool PenaltiesGame::onTouchBall(const Touch& touch) {
    if (touch.began()) {
        pBall->takeFocus(touch);
        // Pressing freezes the direction. The stretch that follows is the power, which grows from
        // 1 to 2 within a second and then stays there.
        pArrow->cancelTweens();
        pArrow->to({.yScale = 2}, {.time = 1000ms});
        destroyInstructions();
    } else if (touch.released() && pBall->hasFocus()) {
        // The focus shows that this touch began on the ball; a finger that merely slides onto it
        // and lifts does not shoot.
        pBall->releaseFocus();
        pArrow->cancelTweens();
        pBallListener.cancel();
        shootBall(pArrow->rotation, pArrow->yScale);
        pArrow->isVisible = false;
    }
    return true;
}

void PenaltiesGame::shootBall(float rotation, float power) {
    playSound("shoot");
    // Landing points are in the group's own coordinates, so they are converted to content
    // coordinates before being tested against an area.
    const auto inside = [this](const Ref<Rect>& area) {
        return [this, area](Vec2 point) { return isPointInside(pGameGroup->localToContent(point), *area); };
    };
    const PenaltyShot shot = takePenalty(rotation, power, rng(), {inside(pGoal), inside(pPosts)});
    dive(shot);
    flyBall(shot);
    // A goal raises the level, which makes the arrow swing faster in the next round.
    if (shot.outcome == Goal) ++pLevel;
    // The score waits until the ball's flight of 400 ms is over, so the mark does not give the
    // result away.
    pTimer = after(1000ms, [this, outcome = shot.outcome] { updateScore(outcome); });
}

void PenaltiesGame::dive(const PenaltyShot& shot) {
    const Vec2 way = shot.keeperTarget - kKeeperSpot;
    // With y growing downwards, this angle is 0 for straight up and positive to the right: a way
    // of (100, -100) gives 45.
    const float lean = toDegrees(std::atan2(way.x, -way.y));
    // The keeper's origin stops 60 short of the target along the way, leaving the rest to the
    // keeper's reach.
    const Vec2 peak = shot.keeperTarget - Vec2::fromAngle(lean - 90) * kKeeperReach;
    // The pose changes when the delayed tween starts, so the keeper stands still during the delay.
    // The diving picture is mirrored for a dive to the right.
    const auto leap = [this, lean] {
        pStanding->isVisible = false;
        pParanding->isVisible = true;
        pGoalKeeper->xScale = lean > 0 ? -1 : 1;
    };
    const auto fall = [this, way, peak] {
        // The fall carries on sideways as far as the rise did: from 600 with a peak at 650, the
        // keeper lands at 700.
        pGoalKeeper->to({.x = 2 * peak.x - kKeeperSpot.x, .rotation = way.x >= 0 ? 90.f : -90.f}, {.time = kDiveTime});
        pGoalKeeper->to({.y = kGroundY}, {.time = kDiveTime, .ease = easing::inQuad});
    };
    // Sideways and upward motion are separate tweens, as they need different easing to form an
    // arc. The fall hangs on one of them alone, so it starts once.
    pGoalKeeper->to({.x = peak.x, .rotation = std::clamp(lean, -90.f, 90.f)},
                    {.time = kDiveTime, .delay = shot.keeperDelay, .onStart = leap});
    pGoalKeeper->to({.y = peak.y},
                    {.time = kDiveTime, .delay = shot.keeperDelay, .ease = easing::outQuad, .onComplete = fall});
}

void PenaltiesGame::flyBall(const PenaltyShot& shot) {
    // The first argument carries the ball past its landing point along the shot's direction, and
    // the shrinking scale makes it look further away.
    const auto fly = [&](float beyond, float scale, Callback onArrival) {
        pBall->to({.position = shot.landing + shot.direction * beyond, .scale = scale},
                  {.time = kFlightTime, .onComplete = std::move(onArrival)});
    };
    switch (shot.outcome) {
        case Goal: return fly(30, 0.5f, [this, shot] { landInNet(shot); });
        case Out: return fly(300, 0.3f, {});
        case Saved:
            return fly(0, 0.5f, [this] {
                playSound("post");
                pBall->to({.scale = 0.8f}, {.time = kBounce.time});
                pBall->to({.y = 650}, kBounce);
            });
        case Post:
            // Reversing y sends the ball back from the goal while it keeps its sideways course: a
            // direction of (0.6, -0.8) gives a rebound of (480, 640). It grows as it comes nearer.
            return fly(0, 0.5f, [this, rebound = Vec2{shot.direction.x, -shot.direction.y} * 800] {
                playSound("post");
                pBall->to({.position = pBall->position() + rebound, .scale = 1.4f}, {.time = kFlightTime});
            });
    }
}

void PenaltiesGame::landInNet(const PenaltyShot& shot) {
    // The Spine goal may be absent, and the rest of the landing goes on without it.
    if (pAnimatedGoal) pAnimatedGoal->setAnimation(0, shot.netAnimation(), false);
    playSound("goal");
    gSoundManager->directPlayVoiceOff("football_" + std::to_string(rng().between(1, 2)) + ".mp3",
                                      "books/sunset/speech/");
    // The goal front must cover the ball for it to seem inside the net, and the keeper comes in
    // front of both.
    pGoalFront->toFront();
    pGoalKeeper->toFront();
    pBall->to({.y = 520, .scale = 0.55f}, kBounce);
}

void PenaltiesGame::updateScore(PenaltyShot::Outcome outcome) {
    if (outcome == Goal) reward(kCoinsPerGoal, contentCentre());
    // Kicks count from 1 and marks from 0. pIteration must lie between 1 and 10 here.
    Image& mark = *pScorinhos[static_cast<std::size_t>(pIteration - 1)];
    mark.tint = outcome == Goal ? kGoalMark : kMissMark;
    mark.setScale(0.5f);
    mark.to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic});
    // After the tenth kick the game completes with the coins gathered; before that, the next round
    // begins.
    pTimer = after(2000ms, [this] { pIteration < kKicks ? nextIteration() : dispatchGameCompleted({pCoins}); });
}

}  // namespace lumka
