/*
 * Pours by counting readings: each one above 40 degrees adds one to the active container, however
 * far beyond that it is tilted. A container passes through nextIngredient, bringIn, fillBowl and
 * dismiss, whose last tween calls nextIngredient again; when none is left, onAllPoured changes the
 * scene. Between two containers none is active, and readings have no effect. The two screens
 * supply how a container arrives and how the contents change.
 */
#include "specialgames/makecake/pouring.h"

#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/accelerometer.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

constexpr float kLeastAngle = -10;
constexpr float kPouringAngle = 40;
constexpr float kGreatestAngle = 75;

constexpr float kEmptyBowlY = 750;
constexpr float kRisePerReading = 0.1f;
// Butter pours for 101 readings. From white, that takes the tint to 0.9697, 0.899 and 0.596, the
// colour with which the mixer screen begins, so these rates, the butter's limit and that colour
// must change together.
constexpr Color kButterPerReading{0.0003f, 0.001f, 0.004f};

constexpr Vec2 kBowlPouringPlace{400, 450};
constexpr float kMouldX = 710;
constexpr std::array kMouldParts{"molde", "moldefront"};
constexpr int kReadingsWithHint = 20;
constexpr float kFlat = 1e-7f;

}  // namespace

void PouringStep::buildPouring(const std::string& file, std::vector<Container> containers) {
    buildKitchen(file);
    pContainers = std::move(containers);
    for (Container& container : pContainers) {
        container.node = pLayer->groupOf(container.pName);
        container.pEmitter = pLayer->getItemById<EmitterItem>(container.pName + "emitter");
        container.pEmitter->stop();
    }
    createAccelerometerSimulator([this](float yGravity) { pSimulatedGravity = yGravity; });
}

void PouringStep::addTiltHint() { pHint = layout().addAt<AccelerometerHint>({666, 730}); }

void PouringStep::listenToTilt() {
    input().accelerometer.tilted.connect(*this, [this](const Tilt& tilt) {
        if (!pSimulatedGravity) onAccelerometer(tilt.yGravity);
    });
    // The circle reports only while it is dragged, so its last value is fed in on every frame.
    // Once there is one, real readings are ignored for good.
    onFrame([this] {
        if (pSimulatedGravity) onAccelerometer(*pSimulatedGravity);
    });
}

void PouringStep::nextIngredient() {
    if (++pIndex > pContainers.size()) {
        onAllPoured();
    } else {
        bringIn(pContainers[pIndex - 1]);
    }
}

void PouringStep::fillBowl(float angle) {
    const auto container = std::ranges::find_if(pContainers, &Container::pActive);
    if (container == pContainers.end()) return;
    // Only the turn that is shown is clamped; the test below takes the raw angle. A gravity of
    // -0.5 gives 45 degrees, and -1 gives 90, shown as 75; both pour.
    container->node->rotation = std::clamp(angle, kLeastAngle, kGreatestAngle);
    // The stream falls straight down, however its container is turned.
    container->pEmitter->pDisplayGroup->rotation = -container->node->rotation;
    if (angle <= kPouringAngle) {
        gSoundManager->stopFX();
        container->pEmitter->stop();
        return;
    }
    container->pEmitter->start();
    gSoundManager->playFX(container->sound, 0, true);
    ++container->pAmount;
    onPoured(*container);
    // With a limit of 150, the 151st reading empties the container. Tilting back keeps pAmount, so
    // pouring resumes where it stopped.
    if (container->pAmount > container->limit) dismiss(*container);
}

void PouringStep::dismiss(Container& container) {
    gSoundManager->stopFX();
    pHint.destroy();
    // Cleared at once, so that readings during the exit no longer count and the reward is given
    // once.
    container.pActive = false;
    container.pEmitter->stop();
    rewardStep();
    Group& node = *container.node;
    node.to({.rotation = 0}, {.time = 300ms, .delay = 500ms});
    node.to({.x = -node.size().width},
            {.delay = 1500ms, .ease = easing::inQuad, .onComplete = [this] { nextIngredient(); }});
}

void IngredientsStep::create() {
    buildPouring("mixingredients.xml",
                 {{"flour", "choco", 150}, {"sugar", "choco", 50}, {"milk", "liquid", 150}, {"butter", "liquid", 100}});
    preloadEffect("liquid");
    preloadEffect("choco");
    for (const Container& container : pContainers) container.node->x = -container.node->size().width;
    item("harinafill").y = kEmptyBowlY;
    addSpeechButton({"baking_cake_2.mp3"});
}

void IngredientsStep::didShow() {
    addTiltHint();
    startHint();
    listenToTilt();
    nextIngredient();
}

void IngredientsStep::bringIn(Container& container) {
    // pIndex is already 1 for the flour, which makes baking_cake_2.mp3.
    speak("baking_cake_" + std::to_string(pIndex + 1) + ".mp3");
    // create moved the node off the screen, so its place is read from the layout's own data.
    const Vec2 place = pLayer->getItemById(container.pName)->pItemXML.position();
    slideIn(*container.node, {.position = place}, [&container] { container.pActive = true; });
}

void IngredientsStep::onPoured(const Container& container) {
    const auto contents = pLayer->getItemById<ImageItem>("harinafill");
    contents->pDisplayGroup->y -= kRisePerReading;
    if (container.pName != "butter") return;
    Color& tint = contents->pMainImage->tint;
    tint = {tint.r - kButterPerReading.r, tint.g - kButterPerReading.g, tint.b - kButterPerReading.b};
}

void MouldStep::create() {
    buildPouring("pouringdough.xml", {{"bowl", "liquid", 150}});
    preloadEffect("liquid");
    for (const char* part : kMouldParts) item(part).x = parkedMouldX();
    addSpeechButton({"baking_cake_7.mp3"});
}

void MouldStep::didShow() {
    pSpeechButton->playSpeech();
    addTiltHint();
    nextIngredient();
}

void MouldStep::bringIn(Container& bowl) {
    for (const char* part : kMouldParts) item(part).to({.x = kMouldX}, kSlideIn);
    slideIn(*bowl.node, {.position = kBowlPouringPlace}, [this, &bowl] {
        bowl.pActive = true;
        startHint();
        listenToTilt();
    });
}

void MouldStep::onPoured(const Container& bowl) {
    const float share = static_cast<float>(bowl.pAmount) / static_cast<float>(bowl.limit);
    item("doughinsidemolde").yScale = share;
    Group& dough = item("dough");
    // The bowl empties twice as fast as the mould fills: at 75 readings share is 0.5 and the dough
    // is flat and hidden. Beyond that the formula turns negative, and kFlat keeps the dough from
    // being mirrored.
    dough.yScale = std::max(1 - 2 * share, kFlat);
    dough.isVisible = dough.yScale > kFlat;
    dough.y += 0.2f;
    if (bowl.pAmount > kReadingsWithHint) pHint.destroy();
}

void MouldStep::onAllPoured() {
    for (const char* part : kMouldParts) item(part).to({.x = parkedMouldX()}, {.ease = easing::inQuad});
    changeAfter(kStepPause, cakescene::kOven);
}

// Reads the mould's size, so the kitchen must have been built before this is called.
float MouldStep::parkedMouldX() const { return kDesignSize.width + item("molde").size().width; }

}  // namespace lumka
