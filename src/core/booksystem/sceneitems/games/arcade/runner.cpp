/*
 * Runs the ride as one loop steered by a few flags. Starting a level arms pTimer, which calls
 * ride() to set pActive; from then on each frame scrolls the landscape, moves the player if she is
 * jumping and tests her against coins and obstacles. Reaching a level's coin target leads back to
 * nextLevel(), while a crash clears pActive until the timer either resumes the ride or reports the
 * end of the game. Level start, crash stop and game over share that one pTimer, so a new delay has
 * to cancel or replace the pending one.
 */
#include "core/booksystem/sceneitems/games/arcade/runner.h"

#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/arcade/arcadetexts.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/wallet/wallet.h"

namespace lumka {
namespace {

constexpr float kPlayerScale = 0.07f;
constexpr Vec2 kHintOffset{0, -100};
constexpr Vec2 kLifeStep{105, 0};
/// How near, across, a coin must come to her middle.
constexpr float kCoinReach = 30;
constexpr Vec2 kLevelStarsOffset{0, 130};
constexpr Size kLevelStarSize{100, 100};
constexpr float kLevelStarStep = 110;

constexpr Millis kLevelStartDelay = 3000ms;
constexpr Millis kCrashStop = 3500ms;
constexpr Millis kGameOverDelay = 5000ms;
constexpr Millis kMessageTime = 5000ms;

// Fifteen fades of 100 ms last about 1.5 s. Each ends at alpha 0, so a node that is to stay must
// be made visible again in `then`.
void blink(Node& node, Callback then) {
    node.cancelTweens();
    node.alpha = 1;
    node.to({.alpha = 0}, {.time = 100ms, .iterations = 15, .onComplete = std::move(then)});
}

void playRidingSound() { gSoundManager->playFX("moto", kForever, true); }

}  // namespace

Ref<Group> RunnerGame::build(const ItemSource& source) {
    beforeBuild(source);
    pLandscape = pDisplayGroup->add<RunnerLandscape>(*this);

    pPlayer = newSpineObject(*pDisplayGroup, {.skeletonFile = pResourcePath + "plataforma/lumkatriciclo.json",
                                              .position = pItemXML.child("player").position()});
    pPlayer->setScale(kPlayerScale);
    pOriginalY = pPlayer->y;
    // Later calls change track 0 only, so track 1 keeps idling through runs, jumps and crashes.
    for (const int track : {0, 1}) pPlayer->setAnimation(track, "idle", true);
    pDisplayGroup->onTouch([this](const Touch& touch) {
        onPlayerTouch(touch);
        return false;
    });

    buildScore();
    const Xml message = pItemXML.child("message");
    pMessage = buildItem<SimpleText>(*pDisplayGroup, {"message", message, pResourcePath});
    pMessage->pDisplayGroup->setPosition(message.position());
    pMessage->pDisplayGroup->isVisible = false;
    pLevelStars = pDisplayGroup->add<Group>();
    pLevelStars->isVisible = false;
    onFrame([this] { onEnterFrame(); });

    // The black background goes over everything built so far; the hint is added after it and so
    // lies on top.
    pBlackBg->toFront();
    pBlackBg->setPosition(kDesignCentre);
    pInstructions = pDisplayGroup->addAt<TapHint>(pPlayer->position() + kHintOffset);
    return pDisplayGroup;
}

void RunnerGame::onDestroy() { audio().stopAll(); }

void RunnerGame::buildScore() {
    const Xml element = pItemXML.child("score"), life = element.child("live");
    const auto layer = buildLayerAtOrigin(*pDisplayGroup, element, "score", *this);
    pScore = layer->getItemById<SimpleText>("score");
    pLives = layer->pDisplayGroup->addAt<LifeIcons>(pScore->pDisplayGroup->position() + life.position(),
                                                    resource(life.value()), life.size(), kLifeStep);
}

void RunnerGame::customStartGame() {
    pGameFinished = false;
    pLives->reset(pItemXML.child("levels").integer("lives", 1));
    pLandscape->reset();
    pScore->changeText("0");
    // nextLevel() counts up before it reads, so zero here makes the first level number 1.
    pLevel = 0;
    // The last crash may have caught her in the air, and its message in the middle of fading.
    pPlayer->y = pOriginalY;
    pJumping = false;
    pMessage->pDisplayGroup->isVisible = false;
    pLevelStars->isVisible = false;
    if (pInstructions) pInstructions->hide();
}

void RunnerGame::onTouchPlayButton(const Touch& touch) {
    if (touch.released() && pPlayButton->hasFocus()) playTapSound();
    GameAbstract::onTouchPlayButton(touch);
}

void RunnerGame::nextIteration() {
    playRidingSound();
    nextLevel();
}

void RunnerGame::nextLevel() {
    // The first level begins with her waiting for the timer. Later ones begin in mid-ride, since
    // pActive is not cleared here.
    pPlayer->setAnimation(0, pLevel == 0 ? "idle" : "run", true);
    ++pLevel;
    playSound("levelup");
    const std::vector<Xml> levels = pItemXML.child("levels").children("level");
    // Past the last level the old element stays in use: with three levels, a fourth still reads
    // levels[2] and keeps its speed, gravity and jump force.
    if (std::cmp_less_equal(pLevel, levels.size())) pCurrentLevelXML = levels[static_cast<std::size_t>(pLevel - 1)];
    pSpeed = pCurrentLevelXML.number("speed", pSpeed);
    popUpMessage(*pMessage, "Level " + std::to_string(pLevel), kMessageTime);
    showLevelStars();
    pTimer.cancel();
    pTimer = after(kLevelStartDelay, [this] {
        ride();
        if (!pInstructions) return;
        pInstructions->startAnimation();
        pInstructions->toFront();
    });
    makeImmortal();
}

void RunnerGame::showLevelStars() {
    pLevelStars.destroy();
    pLevelStars = pDisplayGroup->addAt<Group>(pMessage->pDisplayGroup->position() + kLevelStarsOffset);
    // Centres the row on the group's origin: level 3 starts at -(3 - 1) * 110 / 2 = -110 and puts
    // stars at -110, 0 and 110.
    const float first = -(pLevel - 1) * kLevelStarStep / 2;
    for (int star = 0; star < pLevel; ++star)
        pLevelStars->addAt<Image>({first + star * kLevelStarStep, 0}, resource("plataforma/levelstar.png"),
                                  kLevelStarSize);
    popUp(*pLevelStars, kMessageTime);
}

void RunnerGame::ride() {
    pActive = true;
    pPlayer->setAnimation(0, "run", true);
}

// Holds off crashes only, for as long as the blink lasts. Coins still count meanwhile, and landing
// on an obstacle still flattens it.
void RunnerGame::makeImmortal() {
    pInmortal = true;
    blink(*pPlayer, [this] {
        pPlayer->alpha = 1;
        pInmortal = false;
    });
}

// Works only during a ride and on the ground. Any phase of such a touch removes the hint, but only
// its beginning starts a jump.
void RunnerGame::onPlayerTouch(const Touch& touch) {
    if (!pActive || pJumping) return;
    destroyInstructions();
    if (!touch.began()) return;
    // y grows downwards, so an upward jump needs a negative speed.
    leaveGround(-pCurrentLevelXML.number("jumpforce", 0));
    pPlayer->setAnimation(0, "jump", false);
    playSound("jump");
}

void RunnerGame::leaveGround(float speedY) {
    pJumping = true;
    pSpeedY = speedY;
    pGravity = pCurrentLevelXML.number("gravity", 1);
}

// Scrolling comes first because it removes the coins marked in the last frame; otherwise
// collectCoins() would count them again.
void RunnerGame::onEnterFrame() {
    if (!pActive) return;
    pLandscape->scroll(pSpeed);
    if (pJumping) fly();
    collectCoins();
    meetObstacles();
}

// One frame of flight. With force 20 and gravity 1 she rises 20 + 19 + ... + 1 = 210 units in 20
// frames, is level with the ground line in frame 41 and drops below it in frame 42, where she is
// set back on it and the jump ends.
void RunnerGame::fly() {
    pPlayer->y += pSpeedY;
    pSpeedY += pGravity;
    if (pPlayer->y <= pOriginalY) return;
    pPlayer->y = pOriginalY;
    pJumping = false;
    pPlayer->setAnimation(0, "run", true);
}

void RunnerGame::collectCoins() {
    for (RunnerLandscape::Thing& coin : pLandscape->pGameCoins) {
        const Vec2 place = coin.node->contentPosition();
        if (std::abs(place.x - pPlayer->contentPosition().x) >= kCoinReach || !objectsOverlap(coin.node, pPlayer))
            continue;
        // Only marked here, since erasing the coin would upset the loop over the same vector.
        coin.pTouched = true;
        addScore();
        gWallet->addCoins(1, place, {.showText = false, .instant = true, .scale = 0.7f});
    }
}

void RunnerGame::meetObstacles() {
    for (RunnerLandscape::Thing& obstacle : pLandscape->pObstacles) {
        const Overlap overlap = objectsOverlap(pPlayer, obstacle.node);
        if (!overlap) continue;
        // Contact along Y counts as landing on top, and any other as riding into the side. A
        // flattened obstacle can no longer cost a life.
        if (overlap.axis == Axis::Y) {
            landOn(obstacle);
        } else if (!obstacle.pTouched && !pInmortal) {
            removeLive(obstacle.node);
            return;
        }
    }
}

void RunnerGame::landOn(RunnerLandscape::Thing& obstacle) {
    Node& node = *obstacle.node;
    // The obstacle's top edge. This runs on every frame of contact, before the check for a first
    // landing, so she sinks with the obstacle as its yScale shrinks.
    pPlayer->y = node.y - node.size().height * node.yScale;
    if (std::exchange(obstacle.pTouched, true)) return;
    playSound("squash");
    node.to({.yScale = kVanished}, {.time = 150ms});
    // When she has ridden up onto it, she must come down again.
    if (!pJumping) leaveGround(0);
}

void RunnerGame::removeLive(const Ref<Node>& obstacle) {
    pActive = false;
    pLives->loseOne();
    pPlayer->setAnimation(0, "crash", false);
    // The blink ends well before kCrashStop does, so the obstacle is gone when she rides on. Its
    // entry stays in pObstacles until the next scroll() finds the node destroyed.
    blink(*obstacle, [obstacle] { obstacle.destroy(); });
    gSoundManager->stopMusic();
    gSoundManager->stopFX();
    playSound("impact");
    // A level's delayed start must not cut the stop short.
    pTimer.cancel();
    if (pLives->count() == 0) {
        endGame();
        return;
    }
    pTimer = after(kCrashStop, [this] {
        ride();
        makeImmortal();
        gSoundManager->playMusic("arcademusic");
        playRidingSound();
    });
}

void RunnerGame::addScore() {
    showScore(*pScore, ++pCoins);
    // The target counts coins over the whole game, not per level: with targets 10 and 25, the
    // second level takes 15 more. Coins come one at a time, so the equality is not jumped over.
    if (pCoins != pCurrentLevelXML.integer("completedscore", 0)) return;
    nextLevel();
    dispatchEvent({"gameOK"});
}

void RunnerGame::endGame() {
    pGameFinished = true;
    popUpMessage(*pMessage, "Game Over", kMessageTime);
    // The stars sit just under the message and would otherwise show beneath "Game Over".
    pLevelStars->isVisible = false;
    playSound("gameover");
    pTimer = after(kGameOverDelay, [this] { dispatchGameCompleted({pCoins}); });
}

}  // namespace lumka
