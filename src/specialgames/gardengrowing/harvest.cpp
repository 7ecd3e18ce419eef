// The garden's last two steps: watering and picking.
#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "platform/display/shapes.h"
#include "specialgames/gardengrowing/gardengrowing.h"

namespace lumka {
namespace {

constexpr int kCoinsPerCarrot = 25;

constexpr float kPouringAngle = -50;
/// Where the can must be, from a hole, for its jet to reach it.
constexpr Vec2 kWateringOffset{135, -160};
// From 0.0001, a plant passes kSprouted on its 15th watered frame, at 0.3001, and is full-grown on
// its 50th, at 1.0001.
constexpr float kGrowthPerFrame = 0.02f;
/// A plant of this scale needs its arrow no more.
constexpr float kSprouted = 0.3f;

constexpr Vec2 kBarrowPosition{1125, 800};
constexpr Size kBarrowSize{427, 255};
constexpr float kScaleInBarrow = 0.6f;
constexpr Millis kThrowTime = 1500ms;

Vec2 canHome() { return {visibleDesignArea().xMin + 125, 500}; }

}  // namespace

void GardenGrowing::offerCan() {
    speak("plant_carrots_3.mp3");
    for (Spot& spot : pSpots) {
        const Vec2 hole = spot.pHole->position();
        spot.pArrow = newSpineObject(
            *pGardenGroup, {.skeletonFile = imagePath("arrowanimation.json"), .position = hole + Vec2{10, -110}});
        spot.pArrow->setAnimation(0, "idle", true);
        spot.pPlant = addImage(kSeedKind + ".png", {192, 240}, hole + Vec2{0, -30}, 0.85f);
        spot.pPlant->setScale(kSpeck);
    }
    const auto can = pGardenGroup->addAt<Group>(canHome());
    pTool = can;
    can->add<Image>(imagePath("watercan.png"), Size{213.6f, 162.4f});
    pWaterJet = addStoppedEmitter(*can, "watercanemitter.json");
    pWaterJet->setPosition({-78, -15});
    // Cancels the lean of the can, -50 plus 50 degrees, so the jet is unturned on the screen once
    // the can is tipped.
    pWaterJet->rotation = -kPouringAngle;
    // Unseen, it marks where the water lands, for onEnterFrame() to test against the holes. When
    // the can turns by -50 degrees, the offset (-210, 0) becomes about (-135, 161); a can held at
    // kWateringOffset from a hole therefore has this area right on it.
    pOverlapArea = can->addAt<Rect>({-210, 0}, Size{60, 40});
    pOverlapArea->isVisible = false;
    can->onTouch([this](const Touch& touch) { return onTouchWaterCan(touch); });
    can->onFrame([this] { onEnterFrame(); });
    showDragHint(canHome(), pSpots.front().pHole->position() + kWateringOffset);
}

bool GardenGrowing::onTouchWaterCan(const Touch& touch) {
    if (pGameFinished) return true;
    switch (pCanDrag.carry(*pTool, touch)) {
        case DragStep::Grabbed: tipCan(); break;
        case DragStep::Moved: pHint.destroy(); break;
        case DragStep::Dropped: returnCan(); break;
        case DragStep::None: break;
    }
    return true;
}

void GardenGrowing::tipCan() {
    const auto pour = [this] {
        pWaterJet->start();
        gSoundManager->playFX("water", kForever, true);
    };
    pTool->to({.rotation = kPouringAngle}, {.time = 200ms, .onComplete = pour});
}

// The tweens are cancelled first: a can let go within its 200 ms of tipping would otherwise still
// run `pour`, and start the water after it was stopped here.
void GardenGrowing::returnCan(Callback then) {
    pTool->cancelTweens();
    gSoundManager->stopFX();
    pWaterJet->stop();
    pTool->to({.position = canHome(), .rotation = 0}, {.ease = easing::outQuad, .onComplete = std::move(then)});
}

// The area may touch two holes at once, and then both plants grow in that frame. Grown plants are
// skipped, which keeps water() from paying for them twice.
void GardenGrowing::onEnterFrame() {
    if (pLocked || pCurrentState != State::Water) return;
    for (Spot& spot : pSpots) {
        if (!spot.pAllGrownUp && objectsOverlap(pOverlapArea, spot.pHole)) water(spot);
    }
}

void GardenGrowing::water(Spot& spot) {
    // The unclamped sum decides when the plant is grown, while the scale that is shown stops at 1.
    const float growth = spot.pPlant->xScale + kGrowthPerFrame;
    spot.pPlant->setScale(std::min(growth, 1.f));
    spot.pBuriedSeeds->setScale(std::max(spot.pBuriedSeeds->xScale - kGrowthPerFrame, kSpeck));
    if (growth > kSprouted) spot.pArrow.destroy();
    if (growth < 1) return;
    spot.pAllGrownUp = true;
    reward(kCoinsPerChore, spot.pPlant->contentPosition());
    playSound("gameok");
    if (!everySpot(&Spot::pAllGrownUp)) return;
    // The hand must lose the can before it goes home: another drop would call returnCan() again,
    // and its cancelTweens() would throw away the callback that leads on. The state is set without
    // enter() because nextState() destroys the can, which first has to arrive.
    pTool->releaseFocus();
    pTool->removeAllListeners();
    pCurrentState = State::ToPickup;
    returnCan([this] { nextState(); });
}

void GardenGrowing::offerCarrots() {
    speak("plant_carrots_4.mp3");
    addImage("carretilla.png", kBarrowSize, kBarrowPosition);
    pBarrowFront = addImage("carretilla_front.png", kBarrowSize, kBarrowPosition);
    for (Spot& spot : pSpots) {
        spot.pPlant->onTouch([this, &spot](const Touch& touch) { return onTouchPlant(spot, touch); });
    }
    showHint(pGardenGroup->addAt<TapHint>(pSpots.front().pHole->position()));
}

bool GardenGrowing::onTouchPlant(Spot& spot, const Touch& touch) {
    if (touch.began() && !pLocked && !spot.pPlaced) pick(spot);
    return true;
}

void GardenGrowing::pick(Spot& spot) {
    const auto carrot = addImage("fullcarrot.png", {264, 463}, spot.pPlant->position());
    // The old plant takes its touch handler with it; the carrot that replaces it in the spot has
    // none.
    std::exchange(spot.pPlant, carrot).destroy();
    playSound("boing");
    spot.pPlaced = true;
    reward(kCoinsPerCarrot, carrot->contentPosition());

    // Draws of 1 and 200 put x at 1026 and 1225, and draws of 1 and 20 put y at 729 and 710, so
    // the carrots spread over the barrow.
    const float landingX = kBarrowPosition.x - 100 + static_cast<float>(rng().between(1, 200));
    const float landingY = kBarrowPosition.y - 70 - static_cast<float>(rng().between(1, 20));
    // Separate tweens make the arc: x runs for the full 1500 ms, while y rises to 80 in the first
    // 750 and falls to landingY in the rest. The scale is 0.9 at the top and 0.6 in the barrow.
    carrot->to({.x = landingX}, {.time = kThrowTime});
    carrot->to({.y = 80, .scale = kScaleInBarrow * 1.5f}, {.time = kThrowTime / 2, .ease = easing::outQuad});
    carrot->to({.y = landingY, .scale = kScaleInBarrow},
               {.time = kThrowTime / 2, .delay = kThrowTime / 2, .ease = easing::inQuad, .onComplete = [this] {
                    checkEndGame();
                }});
    // The new carrot was added above the barrow, so the front has to be raised again at each throw
    // for the carrot to land inside.
    pBarrowFront->toFront();
    pHint.destroy();
}

// Runs as each carrot lands, but pPlaced is set when it is picked. An earlier carrot may thus end
// the game with the fifth still in the air, and pGameFinished keeps later landings from ending it
// again.
void GardenGrowing::checkEndGame() {
    if (pGameFinished || !everySpot(&Spot::pPlaced)) return;
    pGameFinished = true;
    cheer();
    pStepTimer = after(1500ms, [this] { endGame(); });
}

}  // namespace lumka
