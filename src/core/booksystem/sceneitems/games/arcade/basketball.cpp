/*
 * Builds a court of physics bodies and plays it in turns: the hoop slides to a random height, the
 * player pulls the ball back, and the ball flies off opposite to the pull. A sensor in the hoop
 * ends the turn as a goal, while a timer started by the throw ends it as a miss and repeats the
 * turn without counting it. Two flags gate the touches: pUserCanPlay opens when the hoop has
 * arrived and closes at the throw, and pGameFinished holds from a goal until the next turn. The
 * hoop's images and invisible boxes are separate nodes, so they are moved by parallel tweens of
 * equal timing.
 */
#include "core/booksystem/sceneitems/games/arcade/basketball.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/drag.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"
#include "platform/physics/physics.h"

namespace lumka {
namespace {

constexpr Vec2 kGravity{0, 35};
constexpr Size kFloorSize{1433, 20};
constexpr float kFloorLeft = -100;
constexpr float kFloorBelowScreen = 20;
constexpr float kAudibleBounce = 50;

constexpr Vec2 kHintPull{-150, 120};
constexpr float kFirstArrowDistance = 85;
constexpr float kArrowGap = 35;
// The shade grows by a fifth per arrow, so the sixth one (step 5) is the first in the full second
// colour.
constexpr float kShadePerArrow = 0.2f;
constexpr float kSpeedPerPull = 6;
constexpr float kSpin = 3000;

constexpr Vec2 kFirstSlot{-30, 15};
constexpr Vec2 kSlotStep{50, 0};
constexpr Size kMarkSize{115, 72};

constexpr Millis kHoopMoveTime = 1000ms;
constexpr Millis kMissTime = 6000ms;

}  // namespace

Ref<Group> BasketballGame::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(kGravity);
    buildFloor();
    buildBall();
    buildBasket();
    buildScore();
    // The basket was added after the ball and would cover it. The ball comes forward first and the
    // front of the hoop after it, so that the ball is drawn between the two and seems to drop
    // through.
    pBall->toFront();
    if (pBasketFront) pBasketFront->toFront();
    pGameGroup->addAt<Image>({274, 583}, resource("basket/player_front.png"), Size{97, 61});
    pGameGroup->addAt<Image>({275, 630}, resource("basket/player_back.png"), Size{300, 473})->toBack();
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{pBall->position(), pBall->position() + kHintPull});
    return pDisplayGroup;
}

void BasketballGame::buildFloor() {
    const Vec2 corner{kFloorLeft, visibleDesignArea().yMax + kFloorBelowScreen};
    const auto floor = pGameGroup->addAt<Rect>(corner + kFloorSize.centre(), kFloorSize);
    floor->isVisible = false;
    addBody(*floor, {.type = BodyType::Static})->collided.connect(*this, [this](const Collision& contact) {
        if (!pGameFinished && contact.force > kAudibleBounce) playSound("basketbounce");
    });
}

void BasketballGame::buildBall() {
    pBall = newImageFromXML(pItemXML.child("ball"), pResourcePath, *pGameGroup);
    pBallBody = addBody(
        *pBall, {.density = 1, .friction = 1, .bounce = 0.5f, .radius = pBall->width / 2, .isSleepingAllowed = false});
    // Inactive until shoot(), or gravity would pull the ball down while the player is still
    // aiming.
    pBallBody->setActive(false);
    pBall->onTouch([this](const Touch& touch) { return onTouchBall(touch); });
}

void BasketballGame::buildBasket() {
    const Xml basket = pItemXML.child("basket"), back = basket.child("back");
    if (const Xml front = basket.child("front")) {
        pBasketFront = newImageFromXML(front, pResourcePath, *pGameGroup);
        // Positions inside the basket element are relative to the basket. Only the vertical part
        // is remembered in pHoopParts, because the hoop moves up and down but not sideways.
        pBasketFront->setPosition(basket.position() + front.position());
        pHoopParts.push_back({pBasketFront, front.position().y});
    }
    for (const Xml& element : basket.child("physics").children("item")) buildHoopBody(element, basket.position());
    pBasket = pGameGroup->addAt<Group>(basket.position());
    pBasket->add<Image>(resource(back.value()), back.size());
}

void BasketballGame::buildHoopBody(const Xml& element, Vec2 hoop) {
    const auto box = pGameGroup->addAt<Rect>(hoop + element.position(), element.size().value_or(Size{}));
    box->rotation = element.number("rotation", 0);
    box->isVisible = false;
    const auto body = addBody(*box, {.type = BodyType::Static, .isSensor = element.flag("issensor")});
    // A contact also ends when the ball is taken back for the next turn, and that must be no goal.
    body->collided.connect(*this, [this, element](const Collision& contact) {
        if (contact.phase == CollisionPhase::Began) basketItemCollision(element);
    });
    pHoopParts.push_back({box, element.position().y});
}

void BasketballGame::buildScore() {
    Group& panel = *pGameGroup->add<Group>();
    panel.add<Image>(resource("basket/marcador1.png"), Size{317, 106});
    for (Vec2 place = kFirstSlot; ScoreSlot & slot : pScoreBalls) {
        panel.addAt<Image>(place, resource("basket/ball_empty.png"), kMarkSize);
        // Both marks lie on the empty ball at the same place, so a turn is marked by showing one
        // image and the empty ball needs no change.
        slot.good = panel.addAt<Image>(place, resource("basket/ball_good.png"), kMarkSize);
        slot.wrong = panel.addAt<Image>(place, resource("basket/ball_wrong.png"), kMarkSize);
        place += kSlotStep;
    }
    clearMarks();
    panel.anchorChildren = true;
    panel.anchor = {0, 0};
    fromDeviceLeft(panel, 0);
    fromDeviceTop(panel, 30);
}

// A miss comes here with retry set, so pIteration stays as it is and the player gets the same turn
// again with a newly drawn height.
void BasketballGame::nextIteration(bool retry) {
    if (!retry) ++pIteration;
    const Xml basket = pItemXML.child("basket");
    moveBasket(
        static_cast<float>(rng().between(basket.integer("upperposition", 0), basket.integer("downposition", 0))));
    pBallBody->setLinearVelocity({});
    // The spin has to be cleared, because shoot() adds an impulse to whatever spin is left.
    pBallBody->setAngularVelocity(0);
    pBallBody->setActive(false);
    pBall->setPosition(pItemXML.child("ball").position());
    pGameFinished = false;
    if (pInstructions) pInstructions->startAnimation();
}

// Each part keeps its own distance below the hoop: for y = 300, a part with pOriginalTop 40 goes
// to 340 and pBasket itself to 300.
void BasketballGame::moveBasket(float y) {
    Timing timing{.time = kHoopMoveTime, .ease = easing::inOutQuad};
    for (const HoopPart& part : pHoopParts) part.node->to({.y = y + part.pOriginalTop}, timing);
    // Set after the loop, so that only the basket's own tween carries the callback. Otherwise the
    // whistle would blow once for each part.
    timing.onComplete = [this] { endMoveAnimation(); };
    pBasket->to({.y = y}, timing);
}

void BasketballGame::endMoveAnimation() {
    pUserCanPlay = true;
    physics().start();
    playSound("whistle");
}

bool BasketballGame::onTouchBall(const Touch& touch) {
    if (pGameFinished || !pUserCanPlay) return false;
    if (touch.began()) pBall->takeFocus(touch);
    // A finger that went down before play was open has no focus on the ball, so its later moves
    // and its release neither aim nor shoot.
    if (!pBall->hasFocus()) return true;
    if (touch.moved()) drawAim(touch.position - touch.start);
    if (touch.released()) shoot(touch.position - touch.start);
    return true;
}

// Draws the row of arrows anew for each move of the finger, pointing away from the pull. A pull of
// 80 gives three arrows (1, 36 and 71 are within it), at 85, 120 and 155 from the ball. A pull
// shorter than 1 gives none.
void BasketballGame::drawAim(Vec2 pull) {
    resetDisplayObjectsTable(pArrows);
    const Xml element = pItemXML.child("arrow");
    const Color weak = hex2rgb(element.attribute("color1")), strong = hex2rgb(element.attribute("color2"));
    const Vec2 aim = -pull.normalized();
    for (float step = 0; 1 + kArrowGap * step <= pull.length(); ++step) {
        const Vec2 place = pBall->position() + aim * (kFirstArrowDistance + kArrowGap * step);
        const auto arrow = pGameGroup->addAt<Image>(place, resource(element.value()), element.size());
        arrow->rotation = aim.angle();
        arrow->tint = lerp(weak, strong, std::min(kShadePerArrow * step, 1.0f));
        pArrows.push_back(arrow);
    }
}

void BasketballGame::shoot(Vec2 pull) {
    pBall->releaseFocus();
    pUserCanPlay = false;
    // The body is made active before it gets its speed. A pull of (-150, 120) becomes a velocity
    // of (900, -720), which is up and to the right, since y grows downwards.
    pBallBody->setActive(true);
    pBallBody->setLinearVelocity(-pull * kSpeedPerPull);
    pBallBody->applyAngularImpulse(kSpin);
    resetDisplayObjectsTable(pArrows);
    // Each throw starts this clock, and only a goal cancels it, so a ball that rolls about or
    // leaves the court still brings the next try.
    pTimer = after(kMissTime, [this] { shotFailed(); });
    destroyInstructions();
}

void BasketballGame::basketItemCollision(const Xml& element) {
    // The ball can touch the sensor or the rim again after a goal. Without this check one throw
    // could score twice.
    if (pGameFinished) return;
    if (const auto id = element.attribute("audiofile")) playSound(*id);
    if (element.flag("issensor")) scoreGoal();
}

void BasketballGame::scoreGoal() {
    pGameFinished = true;
    pTimer.cancel();
    playSound("goal");
    // Turns count from 1 and slots from 0. A fourth turn gives slot 3 and gets no mark, and a turn
    // of 0 would wrap round to a huge number and fail the same test.
    if (const auto slot = static_cast<std::size_t>(pIteration - 1); slot < pScoreBalls.size())
        pScoreBalls[slot].good->isVisible = true;
    dispatchIterationOK();
    if (pIteration < pIterations) {
        pTimer = after(kAnswerDelay, [this] { nextIteration(); });
    } else {
        pTimer = after(kAnswerDelay, [this] { dispatchGameCompleted({.hasLevels = false, .hasReward = false}); });
        clearMarks();
    }
}

void BasketballGame::clearMarks() {
    for (const ScoreSlot& slot : pScoreBalls) slot.good->isVisible = slot.wrong->isVisible = false;
}

}  // namespace lumka
