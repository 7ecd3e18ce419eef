// The garden's first two steps: digging and sowing.
#include "core/display/designspace.h"
#include "specialgames/gardengrowing/gardengrowing.h"

namespace lumka {
namespace {

constexpr float kShovelLean = -20;
// A hole starts at 0.0001, so the strokes bring it to 0.2501, 0.5001, 0.7501 and 1.0001; the
// fourth takes it past 1 and ends the digging.
constexpr float kDepthPerStroke = 0.25f;
constexpr Millis kMoveTime = 300ms;

Timing eased(Millis delay, Callback then = {}) {
    return {.time = kMoveTime, .delay = delay, .ease = easing::outQuad, .onComplete = std::move(then)};
}

}  // namespace

// The original in pTool stays where it is. Several copies can be under way at once, so what
// belongs to one copy is held in its handler's captures and not in a member. The first touch is
// handed on to onDragTouch(), so that the same touch goes on to drag the copy.
template <class T>
bool GardenGrowing::takeCopy(const Touch& touch, Ref<T> (GardenGrowing::*make)(Vec2),
                             bool (GardenGrowing::*onTouch)(T&, Drag&, const Placement&, const Touch&)) {
    if (!touch.began() || pLocked) return false;
    T& copy = *(this->*make)(pTool->position());
    // Taken before the copy is straightened, so a shovel returns to its lean of -20 degrees; alpha
    // 0 makes it fade on the way.
    const Placement home{.position = copy.position(), .rotation = copy.rotation, .alpha = 0};
    copy.to({.rotation = 0}, {.time = kMoveTime});
    onDragTouch(
        copy,
        [this, &copy, onTouch, home](Drag& drag, const Touch& next) {
            return (this->*onTouch)(copy, drag, home, next);
        },
        touch);
    copy.toFront();
    if (pHint) pHint->toFront();
    return true;
}

// A dropped copy loses its listeners, so it can't be grabbed again while it works or goes home.
// When `drop` returns true, the work it began must destroy the copy; when false, the copy is
// destroyed here on reaching home.
template <class T>
bool GardenGrowing::dragCopy(T& copy, Drag& drag, const Placement& home, bool (GardenGrowing::*drop)(T&),
                             const Touch& touch) {
    if (pGameFinished || drag.carry(copy, touch) != DragStep::Dropped) return true;
    copy.removeAllListeners();
    if (!(this->*drop)(copy)) copy.to(home, eased(0ms, [&copy] { copy.destroy(); }));
    return true;
}

void GardenGrowing::offerShovel() {
    const auto stand = addImage("shoverbg.png", {231, 750}, {0, 585});
    fromDeviceLeft(*stand, 130);
    pTool = newShovel(stand->position() + Vec2{-40, 120});
    pTool->onTouch([this](const Touch& touch) { return onCreateShover(touch); });
    showDragHint(pTool->position() + Vec2{0, -130}, pSpots.back().pHole->position());
}

Ref<SpineObject> GardenGrowing::newShovel(Vec2 place) {
    const auto shovel = newSpineObject(*pGardenGroup, {.skeletonFile = imagePath("shover.json"), .position = place});
    shovel->rotation = kShovelLean;
    return shovel;
}

bool GardenGrowing::onCreateShover(const Touch& touch) {
    return takeCopy(touch, &GardenGrowing::newShovel, &GardenGrowing::onShoverTouch);
}

bool GardenGrowing::onShoverTouch(SpineObject& shovel, Drag& drag, const Placement& home, const Touch& touch) {
    return dragCopy(shovel, drag, home, &GardenGrowing::dropShovel, touch);
}

bool GardenGrowing::dropShovel(SpineObject& shovel) {
    Spot* spot = spotUnder(shovel, [](const Spot& each) { return each.pDot; });
    if (!spot) return false;
    shovel.toFront();
    Emitter& sand = *addStoppedEmitter(*pGardenGroup, "shoversand.json");
    sand.setPosition(spot->pHole->position() + Vec2{0, -30});
    shovel.spine.connect(shovel, [this, spot, &shovel, &sand](const AnimationNotice& notice) {
        onShoverWork(*spot, shovel, sand, notice);
    });
    shovel.to(
        {.position = spot->pDot->position() + Vec2{50, 0}},
        {.time = 200ms, .ease = easing::outQuad, .onComplete = [&shovel] { shovel.setAnimation(0, "shoving", true); }});
    // Removing the dot claims the spot, as dropShovel() looks for dots. It must come after the
    // tween above has read the dot's position.
    spot->pDot.destroy();
    pHint.destroy();
    return true;
}

void GardenGrowing::onShoverWork(Spot& spot, SpineObject& shovel, Emitter& sand, const AnimationNotice& notice) {
    if (notice.phase == AnimationPhase::AnimationEvent && notice.data.name == "shoverup") dig(spot, shovel, sand);
}

// Runs once per stroke and reads the depth back from the hole's scale, so the 100 ms tween must be
// over before the next stroke. The shovel goes on digging during the last second, and pFinished
// keeps those strokes from paying or destroying twice.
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
        // When the last two spots are finished within a second of each other, both are marked by
        // the time the first timer fires; the state test keeps the second from entering ToSeeds
        // again.
        if (pCurrentState == State::Shoving && everySpot(&Spot::pFinished)) enter(State::ToSeeds);
    });
}

void GardenGrowing::offerEnvelope() {
    speak("plant_carrots_2.mp3");
    pTool = newEnvelope({0, 500});
    fromDeviceLeft(*pTool, 120);
    pTool->onTouch([this](const Touch& touch) { return onCreateEnvelope(touch); });
    showDragHint(pTool->position(), pSpots.front().pHole->position() + Vec2{0, -30});
}

Ref<Image> GardenGrowing::newEnvelope(Vec2 place) { return addImage(kSeedKind + "envelope.png", {195, 195}, place); }

bool GardenGrowing::onCreateEnvelope(const Touch& touch) {
    return takeCopy(touch, &GardenGrowing::newEnvelope, &GardenGrowing::onEnvelopeTouch);
}

bool GardenGrowing::onEnvelopeTouch(Image& envelope, Drag& drag, const Placement& home, const Touch& touch) {
    return dragCopy(envelope, drag, home, &GardenGrowing::dropEnvelope, touch);
}

bool GardenGrowing::dropEnvelope(Image& envelope) {
    // pBuriedSeeds is set as soon as sow() begins, so a second envelope can't take the hole while
    // the first is still pouring.
    Spot* spot = spotUnder(envelope, [](const Spot& each) { return each.pBuriedSeeds ? Ref<Image>{} : each.pHole; });
    if (spot) sow(*spot, envelope);
    return spot != nullptr;
}

// Counted from the drop, the envelope is beside and above the hole at 300 ms, tipped and pouring
// at 800, and upright again at 2300. By 2800 the seeds have replaced the hole, and `buried` runs.
void GardenGrowing::sow(Spot& spot, Image& envelope) {
    spot.pBuriedSeeds = addImage("buriedseeds.png", {178, 76}, spot.pHole->position(), 1);
    spot.pBuriedSeeds->alpha = 0;
    Emitter& seeds = *addStoppedEmitter(*pGardenGroup, "seedsemitter.json");
    envelope.toFront();
    pHint.destroy();

    const auto pour = [this, &envelope, &seeds] {
        // Read when the pouring starts, because the envelope has moved since the drop.
        seeds.setPosition(envelope.position() + Vec2{-50, 40});
        seeds.start();
        seeds.removeWhenSpent();
        playSound("seed");
    };
    const auto buried = [this, &spot] {
        reward(kCoinsPerChore, spot.pHole->contentPosition());
        // Set just before the test, so only the last of the five finds every spot sown and ToWater
        // is entered once.
        spot.pSeedsBuried = true;
        if (everySpot(&Spot::pSeedsBuried)) enter(State::ToWater);
    };
    constexpr Millis kCoverAt = 2500ms;
    envelope.to({.position = spot.pHole->position() + Vec2{120, -180}}, eased(0ms));
    envelope.to({.rotation = -90}, eased(500ms, pour));
    envelope.to({.rotation = 0}, eased(2000ms));
    envelope.to({.alpha = 0},
                {.time = kMoveTime, .delay = kCoverAt, .onComplete = [&envelope] { envelope.destroy(); }});
    // Faded but kept, because the watering step takes positions from the hole and tests the can
    // against it.
    spot.pHole->to({.alpha = 0}, {.time = kMoveTime, .delay = kCoverAt});
    spot.pBuriedSeeds->to({.alpha = 1}, {.time = kMoveTime, .delay = kCoverAt, .onComplete = buried});
}

}  // namespace lumka
