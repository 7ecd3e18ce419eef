/*
 * Sends fish across the pond from right to left and lets three hanging lines catch them. A chain
 * of timers adds fish to the pond's water group and to pFishes, while the frame handler refreshes
 * the water and removes fish past the left edge. A tap drops a line, and only when its fall ends
 * are the fish compared with it. A line's pActive flag stays off from the tap until the line is
 * back at rest.
 */
#include "core/booksystem/sceneitems/games/arcade/fishing.h"

#include "platform/base/random.h"

namespace lumka {
namespace {

constexpr int kCoinsPerFish = 6;

// In the coordinates of the water.
constexpr float kEntryX = 780;
constexpr float kLeftEdge = -666;
// Lies beyond kLeftEdge, so a fish that ends its swim here, or is put here when caught, gets
// removed by the frame handler.
constexpr float kExitX = -700;

constexpr Size kBuoySize{91, 835};
constexpr float kRestingY = -310;
constexpr float kDroppedY = -30;
constexpr float kPulledY = -850;
constexpr Millis kLineTime = 300ms;
/// How far to the right of a line a fish still bites.
constexpr float kBiteRange = 100;

float roll(int low, int high) { return static_cast<float>(rng().between(low, high)); }

}  // namespace

Ref<Group> FishingGame::build(const ItemSource& source) {
    beforeBuild(source);
    pPond = pGameGroup->add<Pond>(*this);
    if (pCharacter) pCharacter->toFront();
    for (int id = 0; Buoy & buoy : pBuoys) hangBuoy(buoy, ++id);
    onFrame([this] { enterFrame(); });
    return pDisplayGroup;
}

void FishingGame::hangBuoy(Buoy& buoy, int id) {
    buoy.pId = id;
    buoy.node = pGameGroup->addAt<Image>({300 + 366 * static_cast<float>(id - 1), kRestingY},
                                         resource("fishing/buoy" + std::to_string(id) + ".png"), kBuoySize);
    buoy.node->anchor.y = 0;
    if (id == 2) {
        buoy.node->rotation = -roll(1, 2);
        buoy.node->y -= roll(1, 10);
    }
    // Read after the middle buoy's shift, so that each line returns to its own height: -320 to
    // -311 for the middle one, -310 for the others.
    buoy.pOriginalY = buoy.node->y;
    buoy.node->onTouch([this, &buoy](const Touch& touch) { return onTouchBuoy(buoy, touch); });
    buoyRotation(buoy);
}

void FishingGame::buoyRotation(Buoy& buoy) {
    // Gives 0.5, 1 or 1.5. The target lies across zero from the present lean, so the buoy swings
    // to and fro as each tween starts the next.
    const float lean = roll(1, 3) / 2;
    buoy.sway =
        buoy.node->to({.rotation = buoy.node->rotation >= 0 ? -lean : lean},
                      {.time = Millis{roll(5000, 6000)}, .ease = easing::inOutQuad, .onComplete = [this, &buoy] {
                           buoyRotation(buoy);
                       }});
}

void FishingGame::customStartGame() {
    for (const Fish& fish : pFishes) fish.node.destroy();
    pFishes.clear();
    // The game-over overlay ends every tween as it closes.
    for (Buoy& buoy : pBuoys) {
        buoy.node->y = buoy.pOriginalY;
        buoy.pActive = true;
        if (!buoy.sway.active()) buoyRotation(buoy);
    }
}

void FishingGame::nextIteration() {
    beforeNextIteration();
    // A timer still pending would run on beside the new chain, and fish would come from both.
    pFishCreationTimer.cancel();
    pGameFinished = false;
    generateFish();
}

Ref<SpineObject> FishingGame::newFish(Group& parent, int kind, Vec2 position, const std::string& animation) {
    const auto fish = newSpineObject(
        parent,
        {.skeletonFile = pResourcePath + "fishing/fish" + std::to_string(kind) + ".json", .position = position});
    if (fish) fish->setAnimation(0, animation, true);
    return fish;
}

void FishingGame::generateFish() {
    if (pGameFinished) return;
    // A level past the end of the list uses the last entry. The list must not be empty, or the
    // clamp has no valid range.
    const LevelData& level =
        pLevelData.at(static_cast<std::size_t>(std::clamp<int>(pLevel, 1, std::ssize(pLevelData)) - 1));
    const int kind = rng().between(1, 3);
    if (const auto fish = newFish(*pPond->pWaterBackground, kind, {kEntryX, 120 - roll(1, 250)}, "swim")) {
        fish->setScale(roll(70, 100) / 100);
        fish->to({.x = kExitX}, {.time = level.fishSpeed});
        pFishes.push_back({fish, kind});
    }
    // Set even when no fish could be made, so the chain goes on. With 2000 and 5000 the wait is
    // 2001 to 5000 ms.
    pFishCreationTimer =
        after(Millis{roll(level.minCreationTime + 1, level.maxCreationTime)}, [this] { generateFish(); });
}

void FishingGame::enterFrame() {
    pPond->ripple();
    // Takes at most one fish a frame; a second waits for the next frame. Below, next(gone).base()
    // is the forward iterator to the same fish.
    const auto gone =
        std::find_if(pFishes.rbegin(), pFishes.rend(), [](const Fish& fish) { return fish.node->x < kLeftEdge; });
    if (gone == pFishes.rend()) return;
    gone->node.destroy();
    pFishes.erase(std::next(gone).base());
}

bool FishingGame::onTouchBuoy(Buoy& buoy, const Touch& touch) {
    if (pGameFinished) return false;
    if (!touch.began() || !buoy.pActive) return true;
    buoy.pActive = false;
    playSound("boing");
    buoy.node->to({.y = kDroppedY},
                  {.time = kLineTime, .ease = easing::inBack, .onComplete = [this, &buoy] { checkBuoyTry(buoy); }});
    return true;
}

void FishingGame::checkBuoyTry(Buoy& buoy) {
    Timing back{.time = kLineTime, .ease = easing::outQuad, .onComplete = [&buoy] { buoy.pActive = true; }};
    const auto biting = std::ranges::find_if(pFishes, [&](const Fish& fish) {
        // Fish and lines sit in different groups, so the fish's place goes through content
        // coordinates. For a line at x 666, a fish bites between 666 and 766, both excluded.
        const float ahead = pGameGroup->contentToLocal(fish.node->contentPosition()).x - buoy.node->x;
        return fish.pId == buoy.pId && ahead > 0 && ahead < kBiteRange;
    });
    // A line that was still falling at another's catch must not win the same turn again.
    if (biting != pFishes.end() && !pGameFinished) {
        biting->node->cancelTweens();
        biting->node->x = kExitX;
        pullOut(buoy);
        goodAnswer(1ms);
        // Holds the return until the upward pull is over, since both tweens move the same y.
        back.delay = kLineTime;
        back.ease = easing::outBack;
    }
    buoy.node->to({.y = buoy.pOriginalY}, back);
}

void FishingGame::pullOut(const Buoy& buoy) {
    const Vec2 hook = buoy.node->position() + Vec2{30, kBuoySize.height};
    const Vec2 start = hook + Vec2{0, 100};
    Timing pull{.time = kLineTime, .ease = easing::outQuad};
    buoy.node->to({.y = kPulledY}, pull);
    if (const auto fish = newFish(*pGameGroup, buoy.pId, start, "fished")) {
        pull.onComplete = [fish] { fish.destroy(); };
        // Rises 820 units, just as the line does from -30 to -850, with the same time and easing,
        // so the fish stays at the hook.
        fish->to({.y = start.y + kPulledY - kDroppedY}, pull);
    }
    reward(kCoinsPerFish, pGameGroup->localToContent(hook));
}

}  // namespace lumka
