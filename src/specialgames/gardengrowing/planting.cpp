// The garden's first two steps: digging and sowing.
#include "core/display/designspace.h"
#include "core/display/drag.h"
#include "specialgames/gardengrowing/gardengrowing.h"

namespace lumka {
namespace {

constexpr float kShovelLean = -20;
constexpr float kDepthPerStroke = 0.25f;
constexpr Millis kMoveTime = 300ms;

Timing eased(Millis delay, Callback then = {}) {
    return {.time = kMoveTime, .delay = delay, .ease = easing::outQuad, .onComplete = std::move(then)};
}

}  // namespace

template <class T>
void GardenGrowing::offerCopies(std::function<Ref<T>()> make, bool (GardenGrowing::*drop)(T&)) {
    pTool = make();
    pTool->onTouch([this, make, drop](const Touch& touch) {
        if (!touch.began()) return false;
        T& copy = *make();
        const Placement home{.position = copy.position(), .rotation = copy.rotation, .alpha = 0};
        const auto onDrop = [this, &copy, drop, home] {
            copy.removeAllListeners();
            if (!(this->*drop)(copy)) copy.to(home, eased(0ms, [&copy] { copy.destroy(); }));
        };
        copy.to({.rotation = 0}, {.time = kMoveTime});
        makeDraggable(copy, {.onDrop = onDrop}, touch);
        if (pHint) pHint->toFront();
        return true;
    });
}

void GardenGrowing::offerShovel() {
    const auto stand = addImage("shoverbg.png", {231, 750}, {0, 585});
    fromDeviceLeft(*stand, 130);
    const auto makeShovel = [this, place = stand->position() + Vec2{-40, 120}] {
        const auto shovel =
            newSpineObject(*pGardenGroup, {.skeletonFile = imagePath("shover.json"), .position = place});
        shovel->rotation = kShovelLean;
        return shovel;
    };
    offerCopies<SpineObject>(makeShovel, &GardenGrowing::dropShovel);
    showDragHint(pTool->position() + Vec2{0, -130}, pSpots.back().pHole->position());
}

bool GardenGrowing::dropShovel(SpineObject& shovel) {
    Spot* spot = spotUnder(shovel, [](const Spot& each) { return each.pDot; });
    if (!spot) return false;
    shovel.toFront();
    Emitter& sand = *addStoppedEmitter(*pGardenGroup, "shoversand.json");
    sand.setPosition(spot->pHole->position() + Vec2{0, -30});
    shovel.spine.connect(shovel, [this, spot, &shovel, &sand](const AnimationNotice& notice) {
        if (notice.phase == AnimationPhase::AnimationEvent && notice.data.name == "shoverup") dig(*spot, shovel, sand);
    });
    shovel.to(
        {.position = spot->pDot->position() + Vec2{50, 0}},
        {.time = 200ms, .ease = easing::outQuad, .onComplete = [&shovel] { shovel.setAnimation(0, "shoving", true); }});
    spot->pDot.destroy();
    pHint.destroy();
    return true;
}

void GardenGrowing::dig(Spot& spot, SpineObject& shovel, Emitter& sand) {
    const float depth = spot.pHole->xScale + kDepthPerStroke;
    playSound("dig");
    spot.pHole->to({.scale = std::min(depth, 1.f)}, {.time = 100ms});
    sand.start();
    if (depth <= 1 || spot.pFinished) return;
    spot.pFinished = true;
    after(1000ms, [this, &spot, &shovel, &sand] {
        reward(kCoinsPerChore, spot.pHole->contentPosition());
        shovel.destroy();
        sand.removeWhenSpent();
        if (pCurrentState == State::Shoving && everySpot(&Spot::pFinished)) enter(State::ToSeeds);
    });
}

void GardenGrowing::offerEnvelope() {
    speak("plant_carrots_2.mp3");
    const auto makeEnvelope = [this] {
        const auto envelope = addImage(kSeedKind + "envelope.png", {195, 195}, {0, 500});
        fromDeviceLeft(*envelope, 120);
        return envelope;
    };
    offerCopies<Image>(makeEnvelope, &GardenGrowing::dropEnvelope);
    showDragHint(pTool->position(), pSpots.front().pHole->position() + Vec2{0, -30});
}

bool GardenGrowing::dropEnvelope(Image& envelope) {
    Spot* spot = spotUnder(envelope, [](const Spot& each) { return each.pBuriedSeeds ? Ref<Image>{} : each.pHole; });
    if (spot) sow(*spot, envelope);
    return spot != nullptr;
}

void GardenGrowing::sow(Spot& spot, Image& envelope) {
    spot.pBuriedSeeds = addImage("buriedseeds.png", {178, 76}, spot.pHole->position(), 1);
    spot.pBuriedSeeds->alpha = 0;
    Emitter& seeds = *addStoppedEmitter(*pGardenGroup, "seedsemitter.json");
    envelope.toFront();
    pHint.destroy();

    const auto pour = [this, &envelope, &seeds] {
        seeds.setPosition(envelope.position() + Vec2{-50, 40});
        seeds.start();
        seeds.removeWhenSpent();
        playSound("seed");
    };
    const auto buried = [this, &spot] {
        reward(kCoinsPerChore, spot.pHole->contentPosition());
        spot.pSeedsBuried = true;
        if (everySpot(&Spot::pSeedsBuried)) enter(State::ToWater);
    };
    constexpr Millis kCoverAt = 2500ms;
    envelope.to({.position = spot.pHole->position() + Vec2{120, -180}}, eased(0ms));
    envelope.to({.rotation = -90}, eased(500ms, pour));
    envelope.to({.rotation = 0}, eased(2000ms));
    envelope.to({.alpha = 0},
                {.time = kMoveTime, .delay = kCoverAt, .onComplete = [&envelope] { envelope.destroy(); }});
    spot.pHole->to({.alpha = 0}, {.time = kMoveTime, .delay = kCoverAt});
    spot.pBuriedSeeds->to({.alpha = 1}, {.time = kMoveTime, .delay = kCoverAt, .onComplete = buried});
}

}  // namespace lumka
