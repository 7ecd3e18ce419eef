/*
 * Drops balls through rows of pegs and has the player steer a bucket under them, by tilting or, in
 * the simulator, by dragging, to collect coins against a clock. createBall() plans its own
 * successor, and a ball leaves through destroyBall() whether it is caught, lands or grows too old.
 * Each second updateTime() adds gravity and shortens the waits between balls, and at zero it ends
 * the game. pAnimating then stops the bucket and the clock until nextIteration() clears it. The
 * clock, the tilt connection and the ball timers belong to pRunning, so pause() stops them
 * together.
 */
#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/scenelayer.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/accelerometer.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace lumka {
namespace {

constexpr int kStartSeconds = 30;
constexpr int kBonusSeconds = 60;
constexpr int kWarningSeconds = 10;
constexpr Color kWarningColor{1, 0, 0};

constexpr Vec2 kIdleGravity{0, 15};
constexpr Vec2 kFirstGravity{0, 3};
constexpr Vec2 kGravityPerSecond{0, 0.25f};
constexpr Bounds kLeftWall{-50, 0, 0, 960};
constexpr Bounds kRightWall{1332, 0, 1342, 960};
constexpr Bounds kFloor{0, 980, 1333, 1000};

constexpr int kTiltsPerSecond = 100;
constexpr float kStepPerTilt = 10;
constexpr float kBucketClearance = 20;
constexpr float kTravelToDismissHint = 200;

constexpr float kDropY = -100;
constexpr Millis kBallLifetime = 15s;
constexpr Millis kShortestBallDelay = 500ms;

// The seconds are padded to two digits: 65 gives "1:05" and 90 gives "1:30".
std::string timeToString(int seconds) {
    return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60);
}

Ref<Body> addHiddenBox(Group& parent, const Bounds& area, float rotation = 0,
                       const BodyOptions& options = {.type = BodyType::Static}) {
    Rect& box = *parent.addAt<Rect>(area.centre(), area.size());
    box.isVisible = false;
    box.rotation = rotation;
    return addBody(box, options);
}

/// The outer pegs lean inwards.
float pegRotation(int variance, int column, int columns) {
    if (variance <= 1) return 0;
    const auto angle = static_cast<float>(20 + rng().between(1, variance));
    if (column == 0) return angle;
    return column == columns - 1 || rng().between(1, 100) > 50 ? -angle : angle;
}

}  // namespace

Ref<Group> CatchFallingObjects::build(const ItemSource& source) {
    beforeBuild(source);
    physics().start();
    physics().setGravity(kIdleGravity);
    pField = pDisplayGroup->add<Group>();
    buildWalls();
    buildBucket();
    pInstructions = pDisplayGroup->addAt<AccelerometerHint>(kDesignCentre);
    buildScore();

    input().accelerometer.setInterval(kTiltsPerSecond);
    pAccelerometerCallback =
        input().accelerometer.tilted.connect(pRunning, [this](const Tilt& tilt) { onAccelerometer(tilt); });
    // The simulator is steered by dragging the bucket. On a device the bucket gets no touch
    // handler.
    if (device().facts.isSimulator) {
        pBucket->onTouch([this](const Touch& touch) {
            onBucketTouch(touch);
            return true;
        });
    }
    pStopWatchTimer = pRunning.every(1s, [this] { updateTime(); });
    if (pBlackBg) {
        pBlackBg->setPosition(kDesignCentre);
        pBlackBg->toFront();
    }
    return pDisplayGroup;
}

void CatchFallingObjects::buildWalls() {
    addHiddenBox(*pField, kLeftWall);
    addHiddenBox(*pField, kRightWall);
    addHiddenBox(*pField, kFloor)->collided.connect(*this, [this](const Collision& collision) {
        onFloorCollision(collision);
    });
}

void CatchFallingObjects::onFloorCollision(const Collision& collision) {
    // A contact reports several phases, and only this one removes the ball. A node that isn't in
    // pBalls is left alone by destroyBall().
    if (collision.phase == CollisionPhase::Resolved) destroyBall(&collision.other->node());
}

void CatchFallingObjects::onAccelerometer(const Tilt& tilt) {
    dismissHintBeyondReach(pBucket->x);
    // The bucket moves against the sign of the tilt: a yGravity of 0.5 takes it 5 to the left in
    // one reading.
    if (!pAnimating) moveBucket(pBucket->x - kStepPerTilt * tilt.yGravity);
}

void CatchFallingObjects::dismissHintBeyondReach(float bucketX) {
    if (std::abs(bucketX - kDesignCentre.x) > kTravelToDismissHint) destroyInstructions();
}

void CatchFallingObjects::buildBucket() {
    pBucket = newImageFromXML(pItemXML.child("bucket"), pResourcePath, *pField);
    if (const Xml front = pItemXML.child("bucketfront"))
        pBucketFront = newImageFromXML(front, pResourcePath, *pDisplayGroup);
    for (const Xml& box : pItemXML.child("bucketphysics").children("box")) {
        const Ref<Body> body =
            addHiddenBox(*pField, Bounds::around({}, box.size().value_or(Size{})), box.number("rotation", 0),
                         {.type = BodyType::Static, .friction = 0, .bounce = 0, .isSleepingAllowed = false});
        pBucketPhysics.push_back({&body->node(), {box.number("x", 0), box.number("y", 0)}});
        // The flag only adds the callback. The body stays solid like the others, which matters
        // because onBallInBucket() waits for the Resolved phase, and a true sensor's contacts are
        // not resolved.
        if (!box.flag("sensor")) continue;
        body->collided.connect(*this, [this](const Collision& collision) {
            if (collision.phase == CollisionPhase::Resolved) onBallInBucket(collision.other->node());
        });
    }
    // Has to come last, when the front image and the boxes exist, because this first move puts
    // them in place.
    resetBucket();
}

void CatchFallingObjects::resetBucket() {
    pBucket->rotation = 0;
    moveBucket(kDesignCentre.x);
}

void CatchFallingObjects::buildScore() {
    const auto score = own<SceneLayer>(*pDisplayGroup);
    score->build(pItemXML.child("score"), "score", nullptr, pResourcePath, pBasePath)->y -= designOrigin().y;
    pTimeGroup = score->groupOf("timegroup");
    pTimeLabel = score->getItemById<SimpleText>("timelabel");
    // The time a first level amounts to, 30 + 60 = 90 seconds, so the panel shows 1:30 before the
    // start.
    pTime = kStartSeconds + kBonusSeconds;
    updateScoreDisplay();
}

void CatchFallingObjects::customStartGame() {
    pMinCreationTime = 1000;
    pMaxCreationTime = 3000;
    physics().setGravity(kIdleGravity);
    // Removes the pegs of the last game, as buildPegs() only adds new ones.
    resetDisplayObjectsTable(pConstructionItems);
    pGameFinished = false;
    pTime = kStartSeconds;
    pLevel = 1;
    dispatchStartGameEvent();
}

void CatchFallingObjects::nextIteration() {
    buildPegs();
    physics().setGravity(kFirstGravity);
    updateScoreDisplay();
    // Starts the chain of balls, which then keeps itself going.
    createBall();
    pAnimating = false;
    if (pInstructions) pInstructions->startAnimation();
    clearLevel();
}

void CatchFallingObjects::clearLevel() {
    playSound("levelup");
    pTime += kBonusSeconds;
}

// Sets the pegs like the dark squares of a chessboard: even rows use columns 0, 2 and so on, odd
// rows 1, 3 and so on. A grid of 3 by 3 holds five pegs. Without any item the field stays empty.
void CatchFallingObjects::buildPegs() {
    const Xml grid = pItemXML.child("obstacles");
    const std::vector<Xml> kinds = grid.children("item");
    if (kinds.empty()) return;
    const int columns = grid.integer("columns", 3);
    for (int row = 0; row < grid.integer("rows", 3); ++row) {
        for (int column = row % 2; column < columns; column += 2) {
            const Xml& kind = rng().pick(kinds);
            const Ref<Image> peg = newImageFromXML(kind, pResourcePath, *pField);
            peg->rotation = pegRotation(kind.integer("rotationvariance", 0), column, columns);
            peg->setPosition(grid.position() + Vec2{static_cast<float>(column) * grid.number("cellwidth", 50),
                                                    static_cast<float>(row) * grid.number("cellheight", 50)});
            addBody(*peg, {.type = BodyType::Static, .bounce = 0.1f});
            pConstructionItems.push_back(peg);
        }
    }
}

void CatchFallingObjects::createBall() {
    const std::vector<Xml> kinds = pItemXML.child("balls").children("ball");
    // With no kinds to pick from, no further ball is planned either.
    if (kinds.empty()) return;
    const Xml& kind = rng().pick(kinds);
    const Xml grid = pItemXML.child("obstacles");
    // Keeps the drop within the grid of pegs. With left 100, a cell width of 200 and 3 columns,
    // balls start between 121 and 600.
    const int xMin = grid.integer("left", 0) + 20;
    const int xMax = grid.integer("left", 0) + grid.integer("cellwidth", 50) * grid.integer("columns", 3) - 100;

    const auto ball = pField->addAt<Group>({static_cast<float>(rng().between(xMin + 1, xMax)), kDropY});
    newImageFromXML(kind, pResourcePath, *ball);
    addBody(*ball, {.density = kind.number("density", 1),
                    .friction = kind.number("friction", 1),
                    .bounce = kind.number("bounce", 0.5f),
                    .radius = kind.number("radius"),
                    .offset = {kind.number("xoffset", 0), kind.number("yoffset", 0)}});
    pBalls.push_back({ball, kind.integer("value", 0)});
    // Clears a ball that got stuck on the pegs. It may have been caught or have landed long
    // before, so the reference is tested first.
    pRunning.after(kBallLifetime, [this, ball] {
        if (ball) destroyBall(ball.get());
    });

    // updateTime() lowers both limits, the upper one twice as fast. After 80 seconds the draw is
    // from 201 to 1400 ms, and results under 500 are raised to 500, so that balls don't come too
    // thick.
    const Millis delay{rng().between(pMinCreationTime + 1, pMaxCreationTime)};
    pBallCreatorTimer = pRunning.after(std::max(delay, kShortestBallDelay), [this] { createBall(); });
}

// Gives the ball's points to the first caller only; for a ball that is already gone the result is
// empty. The points are copied out before the entry is erased.
std::optional<int> CatchFallingObjects::destroyBall(const Node* node) {
    const auto ball = std::ranges::find_if(pBalls, [node](const Ball& each) { return each.node.get() == node; });
    if (ball == pBalls.end()) return std::nullopt;
    const int points = ball->pPoints;
    ball->node.destroy();
    pBalls.erase(ball);
    return points;
}

void CatchFallingObjects::destroyBalls() {
    while (!pBalls.empty()) destroyBall(pBalls.back().node.get());
}

void CatchFallingObjects::onBallInBucket(const Node& ball) {
    // A ball may touch the sensor more than once, and the empty result keeps it from being paid
    // twice. From here on the node must not be used.
    const std::optional<int> points = destroyBall(&ball);
    if (!points || pAnimating) return;
    pCoins += *points;
    gWallet->addCoins(*points, pBucket->contentPosition(), {.instant = true, .scale = 0.7f});
}

// Moves the bucket as one thing, though its front and its boxes are separate nodes. The centre
// stays half a width from either edge, so a bucket 200 wide gets no closer than 100.
void CatchFallingObjects::moveBucket(float x) {
    const Vec2 half = pBucket->size().centre();
    pBucket->x = std::clamp(x, half.x, kDesignSize.width - half.x);
    fromDeviceBottom(*pBucket, kBucketClearance + half.y);
    if (pBucketFront) pBucketFront->setPosition(pBucket->position());
    for (const BucketBox& box : pBucketPhysics) box.node->setPosition(pBucket->position() + box.offset);
}

void CatchFallingObjects::onBucketTouch(const Touch& touch) {
    if (pAnimating) return;
    // Read before the drag is followed, because that already moves the bucket. The call to
    // moveBucket() afterwards brings it back within the edges and takes the other parts along.
    const float from = pBucket->x;
    if (pDrag.follow(*pBucket, touch) != DragStep::Moved) return;
    dismissHintBeyondReach(from);
    moveBucket(pBucket->x);
}

void CatchFallingObjects::updateTime() {
    if (pAnimating) return;
    --pTime;
    updateScoreDisplay();
    // Gravity starts at 3 and grows by a quarter each second, so after a minute it is 18.
    physics().setGravity(physics().gravity() + kGravityPerSecond);
    pMinCreationTime -= 10;
    pMaxCreationTime -= 20;
    pTimeLabel->setTextColor(pTime > kWarningSeconds ? kBlack : kWarningColor);
    // The rest is for the last ten seconds, in which the red time springs up and beeps at each
    // tick.
    if (pTime > kWarningSeconds) return;
    pTimeGroup->cancelTweens();
    pTimeGroup->setScale(0.1f);
    pTimeGroup->to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic});
    playSound("beep");
    // The time falls by one per tick, so it can't step over zero, and endGame() sets pAnimating,
    // which stops further ticks from counting.
    if (pTime == 0) endGame();
}

void CatchFallingObjects::updateScoreDisplay() { pTimeLabel->changeText(timeToString(pTime)); }

void CatchFallingObjects::endGame() {
    // The next ball is called off before the field is cleared, or it would still drop in after the
    // game is over.
    pBallCreatorTimer.cancel();
    pBucket->releaseFocus();
    pGameFinished = pAnimating = true;
    playSound("gameover");
    destroyInstructions();
    destroyBalls();
    pTimer = after(500ms, [this] { dispatchGameCompleted({pCoins}); });
}

void CatchFallingObjects::pause() {
    pRunning.reset();
    // This timer was not started through pRunning, so resetting that does not stop it.
    pTimer.cancel();
}

}  // namespace lumka
