// The garden's screen and the order of its steps.
#include "specialgames/gardengrowing/gardengrowing.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/particledesigner.h"
#include "core/style.h"

namespace lumka {
namespace {

// The five spots run leftward from here, at x 1120, 940, 760, 580 and 400, so pSpots.front() is
// the rightmost and pSpots.back() the leftmost.
constexpr Vec2 kFirstSpot{1120, 633};
constexpr Vec2 kToNextSpot{-180, 0};
constexpr Vec2 kGardenerPosition{670, 462};

}  // namespace

void GardenGrowing::create() {
    pGardenGroup = view().addAt<Group>(designOrigin());
    addImage("background.jpg", kDesignSize, kDesignCentre);
    pGardener =
        newSpineObject(*pGardenGroup, {.skeletonFile = imagePath("gardener.json"), .position = kGardenerPosition});
    pGardener->setMixBothWays("idle", "ok", 0.2s);
    pGardener->setAnimation(0, "idle", true);
    loadSounds({"dig", "seed", "boing"});
    pSounds["gameok"] = loadSound(kCommonFolder + "sound/gameok.mp3");
    // Goes through the sound manager and not pSounds, because the pouring loops until stopFX()
    // ends it.
    gSoundManager->preload("water", soundPath("water.mp3"));
    addSpeechButton({"plant_carrots.mp3", "plant_carrots_1.mp3"});
}

void GardenGrowing::willShow() {
    SpecialGame::willShow();
    pSpeechButton->playSpeech();
    playMainMusic("activitymusic");
}

// The pouring sound loops without end, so leaving the screen with the can still tipped would
// otherwise keep it playing.
void GardenGrowing::onDestroy() { gSoundManager->stopFX(); }

// Does the work of pCurrentState. The offer functions only set a step up; the game moves on when a
// timer or tween finds all five spots done. The states named To lead through putToolAway() to the
// next step.
void GardenGrowing::nextState() {
    switch (pCurrentState) {
        case State::Init:
            pLocked = false;
            markSpots();
            return enter(State::Shoving);
        case State::Shoving: return offerShovel();
        case State::ToSeeds: return putToolAway(State::Seeds);
        case State::Seeds: return offerEnvelope();
        case State::ToWater: return putToolAway(State::Water);
        case State::Water: return offerCan();
        case State::ToPickup: return putToolAway(State::Pickup);
        case State::Pickup: return offerCarrots();
    }
}

void GardenGrowing::enter(State state) {
    pCurrentState = state;
    nextState();
}

// Until the timer fires, pCurrentState keeps its To state, so late callbacks of the finished step
// can tell that it is over.
void GardenGrowing::putToolAway(State then) {
    pTool.destroy();
    cheer();
    pStepTimer = after(1000ms, [this, then] { enter(then); });
}

void GardenGrowing::markSpots() {
    for (Vec2 place = kFirstSpot; Spot & spot : pSpots) {
        spot.pDot = addImage("plantdot.png", {126, 81}, place);
        spot.pDot->to({.alpha = 0.5f}, {.time = 1000ms, .ease = easing::continuousLoop, .iterations = kForever});
        spot.pHole = addImage("hole.png", {176, 78}, place + Vec2{0, 30}, 1);
        // Anchored at its lower edge and almost without size, the hole grows upward as dig()
        // raises its scale.
        spot.pHole->setScale(kSpeck);
        place += kToNextSpot;
    }
}

// The search starts at the back of pSpots, which makes the leftmost match win. Through `target` a
// caller picks the part that counts, and can rule a spot out by handing back an empty reference.
GardenGrowing::Spot* GardenGrowing::spotUnder(Node& node, const std::function<Ref<Node>(const Spot&)>& target) {
    const auto found = std::find_if(pSpots.rbegin(), pSpots.rend(),
                                    [&](const Spot& spot) { return objectsOverlap(&node, target(spot)).overlapping; });
    return found == pSpots.rend() ? nullptr : &*found;
}

bool GardenGrowing::everySpot(bool Spot::*done) const { return std::ranges::all_of(pSpots, done); }

Ref<Image> GardenGrowing::addImage(const std::string& file, Size size, Vec2 position, float anchorY) {
    const auto image = pGardenGroup->addAt<Image>(position, imagePath(file), size);
    image->anchor.y = anchorY;
    return image;
}

Ref<Emitter> GardenGrowing::addStoppedEmitter(Group& parent, const std::string& file) {
    const auto emitter = newEmitter(parent, imagePath(file));
    emitter->stop();
    return emitter;
}

void GardenGrowing::showDragHint(Vec2 from, Vec2 to) {
    showHint(pGardenGroup->add<DragHint>(DragHintOptions{from, to}));
}

void GardenGrowing::cheer() {
    pGardener->setAnimation(0, "ok", false);
    pGardener->addAnimation(0, "idle", true);
}

}  // namespace lumka
