/*
 * Moves the sheep a fixed step per frame and judges each by its x: within the fence's stretch it
 * must be jumping, past the pay line it earns its coins once, past the exit it is removed. Each
 * sheep sets the timer for the next, until a crash or the lullaby's end takes over pStepTimer.
 * Both set pGameFinished; a crash restarts the scene, while the lullaby's end leads to endGame.
 */
#include "specialgames/sheepcounting/sheepcounting.h"

#include "core/booksystem/sceneitems/progressbar.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "core/navigation.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr int kCoinsPerSheep = 9;

constexpr Vec2 kEntrance{-200, 560};
constexpr float kSheepScale = 0.08f;
constexpr Vec2 kAboveSheep{0, -100};

// In units a frame.
constexpr float kWalkingSpeed = 7;
constexpr float kJumpingSpeed = 25;

constexpr float kJumpHeight = 300;
constexpr Millis kRiseTime = 400ms;
constexpr Millis kFallTime = 300ms;

// The marks along a sheep's way.
constexpr float kReboundX = 400;
constexpr float kFenceStart = 500;
constexpr float kFenceEnd = 800;
constexpr float kPayLine = 900;
constexpr float kExitLine = 1450;

}  // namespace

void SheepCounting::create() {
    buildLayout(imagePath("sheepcounting.xml"), imagePath());
    pVeil = layout().add<Group>();
    pVeil->addAt<Rect>(kDesignCentre, Size{1333, 960}, kBlack.withAlpha(0.8f));
    // The button joins the veil, so hiding the veil in onPlayButton takes both away.
    pVeil->insert(*pLayer->groupOf("playbutton"));

    pHeroine = pLayer->groupOf("sleepinglumka").as<SpineObject>();
    pHeroine->setAnimation(0, "sleep", true);
    pLayer->getItemById<ProgressBar>("progressbar")->reset();
    loadSounds({"lullaby", "boing", "scratch", "farmer", "bah", "pendriksleep", "sh"});
    addSpeechButton({"gotosleep_game.mp3"});
}

void SheepCounting::didShow() {
    const auto start = params<SheepCounting::StartParams>();
    // Entered without parameters, the scene speaks its introduction; restart passes false and so
    // skips it.
    if (!start || start->isFirst) pSpeechButton->playSpeech();
    onFrame([this] { onEnterFrame(); });
    bindButton("playbutton", [this] { onPlayButton(); });
}

void SheepCounting::onDestroy() { audio().stopAll(); }

void SheepCounting::onPlayButton() {
    pHint = layout().add<TapHint>();
    pVeil->isVisible = false;
    pHeroine->setAnimation(0, "sleep", true);

    const SoundPtr& lullaby = pSounds.at("lullaby");
    pLullabyChannel = audio().play(lullaby, {}, *this, [this](const SoundEnd& end) { audioListener(end); });
    ProgressBar& bar = *pLayer->getItemById<ProgressBar>("progressbar");
    // The bar fills for as long as the lullaby lasts, so it is full when the game is won.
    bar.tween(bar.pDesiredScale, 1, {.time = lullaby->duration});
    createSheep();
}

void SheepCounting::createSheep() {
    Sheep& sheep = pSheep.emplace_back();
    sheep.node = newSpineObject(layout(), {.skeletonFile = imagePath("sheep.json"), .position = kEntrance});
    sheep.node->setScale(kSheepScale);
    sheep.node->setMixBothWays("walk", "jump", 0.1s);
    sheep.node->setAnimation(0, "walk", true);
    sheep.node->onTouch([this, &sheep](const Touch& touch) {
        onSheepTouch(sheep, touch);
        return true;
    });

    if (pHint) pHint->toFront();
    // The new sheep was added on top, so the foreground has to be raised over it again. The order
    // matters: the goal ends up topmost.
    for (const char* id : {"frontground", "sleepinglumka", "progressbar", "goal"}) pLayer->groupOf(id)->toFront();
    pStepTimer = after(Millis{rng().between(3000, 5000)}, [this] { createSheep(); });

    if (pSheep.size() == 1 && pHint) {
        sheep.pHasInstructions = true;
        pHint->setPosition(kEntrance + kAboveSheep);
        pHint->startAnimation();
    }
}

void SheepCounting::onEnterFrame() {
    for (auto sheep = pSheep.rbegin(); sheep != pSheep.rend(); ++sheep) {
        if (sheep->pState != Sheep::State::Crash) advance(*sheep);
    }
    // Records are erased after the loop, since advance may remove a node while the iterator still
    // points at its record.
    pSheep.remove_if([](const Sheep& sheep) { return !sheep.node; });
}

void SheepCounting::advance(Sheep& sheep) {
    SpineObject& node = *sheep.node;
    const bool jumping = sheep.pState == Sheep::State::Jumping;
    node.x += jumping ? kJumpingSpeed : kWalkingSpeed;
    if (sheep.pHasInstructions && pHint) pHint->setPosition(node.position() + kAboveSheep);

    // At 7 units a frame, an untouched sheep walks from -200 to 500 in 100 frames and crashes on
    // the next, at 507. One that jumped too early and lands inside this stretch crashes as well,
    // unless it is on autopilot.
    if (node.x > kFenceStart && node.x < kFenceEnd && !jumping) {
        sheep.pAutoPilot ? sheepJump(sheep) : crash(sheep);
    } else if (node.x > kPayLine && sheep.pRich) {
        sheep.pRich = false;
        reward(kCoinsPerSheep, node.localToContent(kAboveSheep));
    } else if (node.x > kExitLine) {
        node.removeSelf();
    }
}

void SheepCounting::onSheepTouch(Sheep& sheep, const Touch& touch) {
    pHint.destroy();
    if (pGameFinished || !touch.began()) return;
    playSound("boing");
    sheepJump(sheep);
}

void SheepCounting::sheepJump(Sheep& sheep) {
    if (sheep.pState == Sheep::State::Jumping) return;
    sheep.pState = Sheep::State::Jumping;
    const auto land = [&sheep] {
        // A crash during the jump must stand, or the sheep would walk on.
        if (sheep.pState != Sheep::State::Crash) sheep.pState = Sheep::State::Walking;
    };
    SpineObject& node = *sheep.node;
    // Both heights are taken at take-off: from 560 up to 260 in 400 ms, and down to 560 again
    // after 700 ms. The sheep counts as jumping for all that time.
    node.to({.y = node.y - kJumpHeight}, {.time = kRiseTime, .ease = easing::outQuad});
    node.to({.y = node.y}, {.time = kFallTime, .delay = kRiseTime, .ease = easing::inQuad, .onComplete = land});
    node.setAnimation(0, "jump", false);
    node.addAnimation(0, "walk", true);
}

void SheepCounting::crash(Sheep& culprit) {
    pHint.destroy();
    setAllSheepsToCrash();
    pGameFinished = true;
    audio().stop(pLullabyChannel);
    pHeroine->setAnimation(0, "awake", false);
    pHeroine->addAnimation(0, "awakeidle", false);

    // setAllSheepsToCrash has paused the culprit too, so it must be resumed before its own crash
    // can play.
    culprit.node->resume();
    culprit.node->setAnimation(0, "crash", false);
    culprit.node->to({.x = kReboundX}, {.time = 400ms, .ease = easing::outQuad});
    playSound("scratch");
    playSound("farmer");
    after(500ms, [this] { playSound("bah"); });
    // Until now this timer was to bring the next sheep.
    pStepTimer.cancel();
    pStepTimer = after(3000ms, [this] { restart(); });
}

void SheepCounting::setAllSheepsToCrash() {
    for (Sheep& sheep : pSheep) {
        sheep.pState = Sheep::State::Crash;
        if (sheep.node) sheep.node->pause();
    }
}

void SheepCounting::restart() {
    // The nodes go before the records, because their touch listeners refer to them.
    for (const Sheep& sheep : pSheep) sheep.node.destroy();
    pSheep.clear();
    startGame(false);
}

void SheepCounting::startGame(int isFirst) {
    gotoScene(scenename::kReloadScene, SceneOptions::fade(kScreenFade, std::make_shared<StartParams>(isFirst != 0)),
              History::Skip);
}

void SheepCounting::audioListener(const SoundEnd& end) {
    // A crash stops the lullaby early, which is no win; only one that has played out counts.
    if (!end.completed || pGameFinished) return;
    pGameFinished = true;
    for (Sheep& sheep : pSheep) sheep.pAutoPilot = true;
    audio().play(pSounds.at("pendriksleep"), {.loops = kForever}, *this);
    playSound("sh");
    pHeroine->setAnimation(0, "sleep", true);
    // With no new sheep coming and the present ones jumping by themselves, no crash can replace
    // the timer set here.
    pStepTimer.cancel();
    pStepTimer = after(4500ms, [this] { endGame(); });
}

}  // namespace lumka
