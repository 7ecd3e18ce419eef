/*
 * Runs the shots as a state machine driven by touches, collisions, timers and a per-frame update.
 * In Shooting the scenery can be dragged and the cannon aimed; fire() leads to Shoot, a hard
 * enough hit by the ball to Crashing, and restartIn() through Paused back to Shooting, until no
 * enemy is left. The one handle pTimer holds the next pending step, so code that changes course
 * has to cancel or replace it. Enemies die through kill(), whether a blow bursts them or they are
 * pushed out of view.
 */
#include "core/booksystem/sceneitems/games/arcade/cannonshooter.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr float kImpulsePerPull = 4;
constexpr float kLoudPull = 150;
constexpr float kBarrelLength = 137;

constexpr float kFirstDotDistance = 250;
constexpr float kDotSpacing = 35;
/// One more would have shrunk to nothing.
constexpr float kMostDots = 30;

constexpr float kImpactForce = 10;
constexpr float kStrongForce = 20;
constexpr float kDeadlyForce = 30;

constexpr Millis kFlightTime = 4000ms;
constexpr Millis kSettleTime = 1000ms;
constexpr Millis kPauseTime = 1500ms;

}  // namespace

void CannonShooterGame::customStartGame() {
    pXMLPuzzles = pItemXML.child("puzzles").children("puzzle");
    // build() gives up early when a cannon is missing, so there is no scene to play in.
    if (!pFrontCannon || !pBackCannon) return;
    pLevel = 1;
    dispatchStartGameEvent();
    if (pItemXML.flag("random")) pXMLPuzzles = unsortTable(pXMLPuzzles);
    pTimer.cancel();
    buildWorld();
    nextIteration();
}

void CannonShooterGame::nextIteration(bool retry) {
    if (!retry) beforeNextIteration();
    buildConstruction();
}

void CannonShooterGame::restartLevel() {
    if (!pBullet) return;
    pRestartButton->setScale(0.7f);
    pRestartButton->to({.scale = 1}, {.ease = easing::outElastic});
    playTapSound();
    // Leaving the current state stops aiming and the camera until the rebuilt construction opens
    // play again. The timer goes too, or a step planned for the old shot would break into the new
    // try.
    pState = State::GameFinished;
    pTimer.cancel();
    nextIteration(true);
}

void CannonShooterGame::resetBullet() {
    // A static body stays at rest against gravity. fire() makes it dynamic again.
    pBulletBody->setType(BodyType::Static);
    pBullet->setPosition(pBulletRest);
    pBullet->rotation = pFrontCannon->rotation = pBackCannon->rotation = 0;
    resetDisplayObjectsTable(pArrows);
}

void CannonShooterGame::onTouchCannon(const Touch& touch) {
    if (touch.began()) return pFrontCannon->takeFocus(touch);
    if (!pFrontCannon->hasFocus()) return;
    // The pull is measured from the ball's resting place, not from where the finger went down.
    const Vec2 pull = pDisplayGroup->contentToLocal(touch.position) - pBulletRest;
    if (touch.moved()) return aim(pull);
    pFrontCannon->releaseFocus();
    // A touch that finishes in some other phase gives up the focus without a shot.
    if (touch.phase == TouchPhase::Ended) fire(pull);
}

void CannonShooterGame::aim(Vec2 pull) {
    const float angle = (-pull).angle();
    const Vec2 direction = Vec2::fromAngle(angle);
    pBullet->rotation = pFrontCannon->rotation = pBackCannon->rotation = angle;
    // The ball moves on a circle of radius pBulletDiff around the point kBarrelLength to the left
    // of its rest.
    pBullet->setPosition(pBulletRest + direction * pBulletDiff - Vec2{kBarrelLength, 0});

    resetDisplayObjectsTable(pArrows);
    const Xml arrow = pItemXML.child("arrow");
    const Color first = hex2rgb(arrow.attribute("color1")), last = hex2rgb(arrow.attribute("color2"));
    // A pull of 80 gives dots for k = 0, 1 and 2, at 250, 285 and 320 from the cannon, with radii
    // falling from 10 by a third each.
    for (float k = 0; k < kMostDots && 1 + kDotSpacing * k <= pull.length(); ++k) {
        const Vec2 position = pFrontCannon->position() + direction * (kFirstDotDistance + kDotSpacing * k);
        pArrows.push_back(
            pDisplayGroup->addAt<Circle>(position, 10 - k / 3, lerp(first, last, std::min(0.2f * k, 1.f))));
    }
}

void CannonShooterGame::fire(Vec2 pull) {
    // The type has to change first, because a static body does not respond to an impulse.
    pBulletBody->setType(BodyType::Dynamic);
    pBulletBody->applyLinearImpulse(-pull * kImpulsePerPull);
    pState = State::Shoot;
    resetDisplayObjectsTable(pArrows);
    if (std::abs(pull.x) + std::abs(pull.y) > kLoudPull) playSound("shoot");
    // Ends a shot that hits nothing hard. Later events put a shorter wait in its place.
    restartIn(kFlightTime);
}

void CannonShooterGame::enterFrame() {
    if (pState != State::Shooting || !pScenery->isDragged()) updateRubbers();
    if (pState == State::Shooting) {
        pScenery->drift();
    } else if (pState == State::Shoot) {
        pScenery->moveScenario(pBullet->x);
        // Once the ball is half a screen past the target, the state changes so that this wait is
        // started a single time and a late hit no longer counts.
        if (pBullet->x <= pTargetPosition + kDesignCentre.x) return;
        pState = State::Restarting;
        restartIn(kSettleTime);
    } else if (pState == State::Crashing) {
        // During a crash the camera may go forward with the ball but not back when it bounces off.
        pScenery->moveScenario(std::max(pBullet->x, pScenery->pScenarioOffset));
        checkEnemyOutOfBounds();
    }
}

void CannonShooterGame::restartIn(Millis time) {
    pTimer.cancel();
    pTimer = after(time, [this] { pauseBeforeNextShot(); });
}

void CannonShooterGame::pauseBeforeNextShot() {
    pState = State::Paused;
    for (const Ref<Node>& enemy : pEnemiesItems)
        enemy->after(100ms, [this, afraid = pIsStrongCrash] {
            playVariant(afraid ? "fear" : "laugh", afraid ? pFearAudios : pLaughAudios);
        });
    pIsStrongCrash = false;
    pTimer = after(kPauseTime, [this] {
        resetBullet();
        pState = State::Shooting;
    });
}

void CannonShooterGame::onBulletCollision(const Collision& collision) {
    if (pState != State::Shoot || collision.other->type() != BodyType::Dynamic || collision.force <= kImpactForce)
        return;
    pState = State::Crashing;
    playSound("snowballimpact");
}

void CannonShooterGame::onGlobalCollision(const Collision& collision) {
    if (pState != State::Crashing || collision.force <= kStrongForce) return;
    // Each hard hit starts the wait again, so the shot ends a second after the last one. This must
    // come before the loop: a kill that wins the game puts its own step in pTimer, and a restart
    // after it would replace that.
    restartIn(kSettleTime);
    for (const Ref<Body>& body : {collision.other, collision.self}) {
        const auto piece = std::ranges::find(pConstructionItems, body, &Piece::body);
        if (piece == pConstructionItems.end()) continue;
        if (piece->pEnemy) pIsStrongCrash = true;
        // The forces form steps: a hit of 25 on an enemy only makes the others afraid, while one
        // of 31 also kills it. Blocks get as far as kill() too, which ignores them, and then play
        // their sound.
        if (collision.force <= kDeadlyForce) continue;
        kill(&body->node());
        if (piece->pAudioChannel != 0 && !audio().isPlaying(piece->pAudioChannel))
            audio().play(sound(piece->pAudio), {piece->pAudioChannel});
    }
}

void CannonShooterGame::checkEnemyOutOfBounds() {
    const auto gone = std::ranges::find_if(
        pEnemiesItems, [](const Ref<Node>& enemy) { return enemy->contentPosition().x > kDesignSize.width; });
    if (gone != pEnemiesItems.end()) kill(*gone);
}

// The reference is taken by value, because checkEnemyOutOfBounds() passes an element of the very
// list it is removed from. Removal comes first, so a second blow during the 300 ms before the
// burst finds nothing to do.
void CannonShooterGame::kill(Ref<Node> enemy) {
    if (!removeItem(pEnemiesItems, enemy)) return;
    playVariant("death", pDeathAudios);
    enemy->after(300ms, [this, enemy] { destroyEnemy(*enemy); });
    checkGameEnd();
}

void CannonShooterGame::destroyEnemy(Node& enemy) {
    // Placed in the world layer, so that the burst scrolls with the scene, and before the enemy is
    // destroyed, while its position can still be read.
    newEmitter(*pBulletGroup, resource(pItemXML.child("enemyparticles").value()), enemy.position())->removeWhenSpent();
    playSound("enemyexplosion");
    enemy.destroy();
}

void CannonShooterGame::updateRubbers() {
    if (pBullet) pBullet->toFront();
    updateZIndex();
}

void CannonShooterGame::updateZIndex() {
    for (const Ref<Image>& image : pFrontGroup) image->toFront();
    if (pRestartButton) pRestartButton->toFront();
}

void CannonShooterGame::checkGameEnd() {
    if (!pEnemiesItems.empty()) return dispatchEvent({"gameOK"});
    pState = State::GameFinished;
    pTimer.cancel();
    react("ok");
    if (pIteration < pIterations) {
        dispatchEvent({"gameIterationOK"});
        pTimer = after(5000ms, [this] { nextIteration(); });
    } else {
        pTimer = after(2500ms, [this] { dispatchGameCompleted({.hasLevels = false}); });
    }
}

void CannonShooterGame::playVariant(const std::string& id, int variants) const {
    playSound(id + std::to_string(rng().between(1, variants)));
}

}  // namespace lumka
