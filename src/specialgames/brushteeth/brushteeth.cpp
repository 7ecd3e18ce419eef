/*
 * Runs the tooth-brushing game as a chain of states: place brush and tube, squeeze the paste,
 * scrub, drink, rinse. nextState() starts whatever pCurrentState names, while enter(),
 * enterAfter() and changeView() move the state on. Each step attaches its own drag handler, and
 * finishing the step removes that handler before the next state is scheduled. Rinsing is driven by
 * tilt readings instead of touches, and its end leads to endGame().
 */
#include "specialgames/brushteeth/brushteeth.h"

#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/accelerometer.h"
#include "core/libs/instructions/drag.h"
#include "core/style.h"
#include "platform/input/input.h"

namespace lumka {
namespace {

// Four of these, for the brush, the tube, the paste and the scrubbing, plus the rinsing make 140
// for a whole game.
constexpr int kCoinsPerStep = 10;
constexpr int kCoinsForRinsing = 100;

constexpr Millis kStepPause = 1500ms;
constexpr Millis kViewFade = 300ms;
const Timing kGlide{.time = 500ms, .ease = easing::outQuad};

constexpr float kHeldTubeRotation = 43.48f;
constexpr float kTubeRestX = 510;
constexpr float kTubeSqueezedX = 384;

/// A move no longer than this scrubs nothing.
constexpr float kJiggle = 15;
constexpr int kStrokesToClean = 400;
constexpr int kFoamPatches = 6;

constexpr Vec2 kMouth{730, 530};
constexpr float kMouthReach = 200;
constexpr Vec2 kDrinkingPlace{730, 650};

}  // namespace

void BrushTeeth::create() {
    buildLayout(imagePath("brushteeth.xml"), imagePath());
    for (const std::string id : {"teethbrushing", "toothpaste", "rinse1", "rinse2", "drink"})
        gSoundManager->preload(id, soundPath(id + ".mp3"));
    pSounds["gameok"] = loadSound(kCommonFolder + "sound/gameok.mp3");
    for (const char* id : {"step1", "step2", "step3", "step4"}) {
        part(id).isVisible = false;
        // Otherwise the whole view would shift as a tool is dragged over its edge.
        part(id).anchorChildren = false;
    }
    pHeroine = pLayer->groupOf("lumkaglopglop").as<SpineObject>();
    addSpeechButton({"clean_lumka_teeth.mp3", "clean_lumka_teeth_1.mp3"});
}

void BrushTeeth::willShow() {
    // The base class goes first, then the first view is revealed; create() left all four views
    // hidden.
    SpecialGame::willShow();
    part("step1").isVisible = true;
    playMainMusic("activitymusic");
}

// Starts the work of the current state. TakeItems and Finish have nothing to start: the first
// waits for both items to be dropped, the second for the timer set in finish().
void BrushTeeth::nextState() {
    switch (pCurrentState) {
        case State::Start: return offerItems();
        case State::ToStep2: return changeView("step1", "step2", State::Step2);
        case State::Step2: return offerTube();
        case State::ToStep3: return changeView("step2", "step3", State::Step3);
        case State::Step3: return offerBrush();
        case State::ToStep4: return changeView("step3", "step4", State::Step4);
        case State::Step4: return offerGlass();
        case State::ToDrink: return drink();
        case State::ToRinse: return startRinsing();
        case State::TakeItems:
        case State::Finish: return;
    }
}

void BrushTeeth::enter(State state) {
    pCurrentState = state;
    nextState();
}

void BrushTeeth::enterAfter(State state, Millis delay) {
    // The state changes at once and only its work waits, so during the pause pCurrentState already
    // names the coming step.
    pCurrentState = state;
    pStepTimer = after(delay, [this] { nextState(); });
}

// The two views cross-fade, and the next state begins only when the new one is fully visible, so
// nothing can be dragged in a half-faded view. The old view is hidden at the end, not merely made
// transparent.
void BrushTeeth::changeView(const std::string& from, const std::string& to, State then) {
    Group &leaving = part(from), &coming = part(to);
    leaving.to({.alpha = 0}, {.time = kViewFade, .onComplete = [&leaving] { leaving.isVisible = false; }});
    coming.isVisible = true;
    coming.alpha = 0;
    coming.to({.alpha = 1}, {.time = kViewFade, .onComplete = [this, then] { enter(then); }});
}

void BrushTeeth::offerItems() {
    pSpeechButton->playSpeech();
    pCurrentState = State::TakeItems;
    offerItem(ItemKind::Brush, 1);
    offerItem(ItemKind::Tube, 1);
    constexpr Vec2 kBeside{-50, 0};
    showDragHint(part("step1smallbrush1").position() + kBeside, part("brushplaceholder").position() + kBeside);
}

Group& BrushTeeth::step1Item(ItemKind kind, int number) const {
    // Brush and 1 give "step1smallbrush1", the same name that offerItems() uses for its hint.
    return part((kind == ItemKind::Brush ? "step1smallbrush" : "step1smalltube") + std::to_string(number));
}

void BrushTeeth::offerItem(ItemKind kind, int number) {
    Group& item = step1Item(kind, number);
    // Taken before any drag and captured by value, so a missed drop returns to the original place
    // and size however often the item has been moved.
    const Placement home{.position = item.position(), .scale = item.xScale, .rotation = 0};
    onDragTouch(item, [this, kind, number, home](Drag& drag, const Touch& touch) {
        return onStep1ItemTouch(touch, drag, kind, number, home);
    });
}

bool BrushTeeth::onStep1ItemTouch(const Touch& touch, Drag& drag, ItemKind kind, int number, const Placement& home) {
    Group& item = step1Item(kind, number);
    Group& placeholder = part(kind == ItemKind::Brush ? "brushplaceholder" : "teethpasteplaceholder");
    const DragStep step = drag.carry(item, touch);
    if (step == DragStep::Grabbed) {
        // In the hand the item takes its full size, and the tube also tilts; a missed drop undoes
        // both through home.
        item.to({.scale = 1, .rotation = kind == ItemKind::Tube ? kHeldTubeRotation : 0}, {.time = 100ms});
    }
    if (step != DragStep::Dropped) return true;
    if (objectsOverlap(&item, &placeholder)) {
        placeItem(item, placeholder, kind, number);
    } else {
        item.to(home, kGlide);
        // The front of the glass is raised again so that the returning item ends up behind it.
        part("step1glassfront").toFront();
    }
    return true;
}

void BrushTeeth::placeItem(Group& item, Group& placeholder, ItemKind kind, int number) {
    // Removing the handler first keeps an item from being dropped twice, which would count as two
    // items and end the step early.
    item.removeAllListeners();
    placeholder.isVisible = false;
    (kind == ItemKind::Brush ? pSelectedBrush : pSelectedTube) = number;
    reward(kCoinsPerStep, placeholder.contentPosition());
    // The items may come in either order; the second one, whichever it is, starts the change of
    // view.
    if (++pItemsPlaced == 2) enterAfter(State::ToStep2, kStepPause);
    pHint.destroy();
    item.to({.position = placeholder.position()}, {.time = 150ms, .ease = easing::outQuad});
}

// A number below 1 falls back to the first tube, so the name always has a valid suffix to look
// for.
Group& BrushTeeth::tube() const { return part("tubeback" + std::to_string(std::max(pSelectedTube, 1))); }

void BrushTeeth::offerTube() {
    speak("clean_lumka_teeth_2.mp3");
    // The height is read once, when the tube is offered, and stays fixed for the whole drag.
    onDragTouch(tube(), [this, height = tube().y](Drag& drag, const Touch& touch) {
        return onStep2ItemTouch(touch, drag, height);
    });
    showDragHint(tube().position() + Vec2{-30, 30}, tube().position() + Vec2{-330, 30});
}

bool BrushTeeth::onStep2ItemTouch(const Touch& touch, Drag& drag, float height) {
    if (drag.carry(tube(), touch) != DragStep::Moved) return true;
    // carry() has already moved the tube with the finger; this puts it back on its line, so it
    // slides only sideways and never right of its resting place.
    tube().setPosition({std::min(tube().x, kTubeRestX), height});
    squeeze(tube());
    return true;
}

void BrushTeeth::squeeze(Group& tube) {
    gSoundManager->playFX("toothpaste", 0, true);
    pHint.destroy();
    // The paste trails from the nozzle, and never goes back in.
    Group& paste = part("toothpaste");
    // The share of the way travelled: x = 447 gives 63 / 126 = 0.5. The present scale is the lower
    // bound, so sliding back to the right changes nothing. That bound must not exceed 1, or
    // clamp() has no defined result.
    paste.xScale = std::clamp((kTubeRestX - tube.x) / (kTubeRestX - kTubeSqueezedX), paste.xScale, 1.f);
    // The tube has to pass 384, not just reach it, before the paste counts as squeezed out.
    if (tube.x >= kTubeSqueezedX) return;
    reward(kCoinsPerStep, paste.contentPosition());
    putAway(tube, {.position = Vec2{250, 200}, .rotation = 20}, State::ToStep3);
}

Group& BrushTeeth::brush() const { return part("bigbrush" + std::to_string(std::max(pSelectedBrush, 1))); }

void BrushTeeth::offerBrush() {
    speak("clean_lumka_teeth_3.mp3");
    onDragTouch(brush(), [this](Drag& drag, const Touch& touch) { return onStep3ItemTouch(touch, drag); });
    showDragHint(brush().position() + Vec2{-300, 0}, brush().position() + Vec2{-300, 250});
}

bool BrushTeeth::onStep3ItemTouch(const Touch& touch, Drag& drag) {
    // Read before carry() moves the brush, since the length of this one move is what scrub()
    // judges.
    const Vec2 before = brush().position();
    if (drag.carry(brush(), touch) == DragStep::Moved) scrub(brush(), distance(before, brush().position()));
    return true;
}

// Progress counts moves, not distance: a long stroke across the dirt adds one, just like a short
// one above the threshold. Sound starts and the hint goes even if the brush is beside the dirt,
// but only an overlap cleans.
void BrushTeeth::scrub(Group& brush, float stroke) {
    if (stroke <= kJiggle) return;
    gSoundManager->playFX("teethbrushing", 0, true);
    pHint.destroy();
    Group& dirt = part("dirt");
    if (!objectsOverlap(&dirt, &brush)) return;
    // After 100 strokes this is 0.25, so the dirt fades to 0.75 while the foam rises to 0.25. The
    // cast matters, because integer division would stay at 0 until the last stroke.
    const float clean = static_cast<float>(++pStrokes) / kStrokesToClean;
    dirt.alpha = 1 - clean;
    for (int patch = 1; patch <= kFoamPatches; ++patch) part("scum" + std::to_string(patch)).alpha = clean;
    if (pStrokes < kStrokesToClean) return;
    reward(kCoinsPerStep, contentCentre());
    putAway(brush, {.position = Vec2{900, 750}}, State::ToStep4);
}

// The tool is taken away while the finger may still hold it, so it gives up the touch focus and
// its handler before it glides off. The next state follows 500 ms of gliding and a pause of 1500
// ms.
void BrushTeeth::putAway(Group& tool, const Placement& place, State then) {
    tool.releaseFocus();
    tool.removeAllListeners();
    // A copy, since the shared kGlide must not receive this tool's callback.
    Timing glide = kGlide;
    glide.onComplete = [this, then] { enterAfter(then, kStepPause); };
    tool.to(place, glide);
}

void BrushTeeth::offerGlass() {
    speak("clean_lumka_teeth_4.mp3");
    Group& glass = part("glass");
    // Needed twice: for a drop that misses the mouth, and for putting the glass back after
    // drinking.
    pGlassHome = glass.position();
    showDragHint(pGlassHome + Vec2{-70, 0}, {666, 530});
    onDragTouch(glass, [this](Drag& drag, const Touch& touch) { return onStep4ItemTouch(touch, drag); });
}

bool BrushTeeth::onStep4ItemTouch(const Touch& touch, Drag& drag) {
    Group& glass = part("glass");
    if (drag.carry(glass, touch) != DragStep::Dropped) return true;
    // Dropping at (730, 700) is 170 from the mouth and counts; at (730, 730) it is exactly 200 and
    // the glass goes back.
    if (distance(glass.position(), kMouth) >= kMouthReach) {
        glass.to({.position = pGlassHome}, kGlide);
        return true;
    }
    glass.removeAllListeners();
    pHint.destroy();
    glass.to({.position = kDrinkingPlace},
             {.time = 100ms, .ease = easing::outQuad, .onComplete = [this] { enterAfter(State::ToDrink, 1000ms); }});
    return true;
}

void BrushTeeth::drink() {
    // A mix works within one track, so the cheeks' tracks start from "idle" to fill slowly.
    for (const int track : {1, 2}) pHeroine->setAnimation(track, "idle", false);
    // The mixes have to be set before showCheeks() starts the cheek animations, or these would not
    // blend in over the second.
    for (const char* cheek : {"rinseleft", "rinseright"}) pHeroine->setMix("idle", cheek, 1s);
    showCheeks(RinseSide::Center);
    gSoundManager->playFX("drink");
    part("glasswater").to({.xScale = 0.8f, .yScale = 0.0001f}, {.time = 1500ms});
    // The glass leaves at 2300 ms, after the water has sunk for 1500, and only its arrival starts
    // the rinsing.
    part("glass").to({.position = pGlassHome},
                     {.delay = 2300ms, .ease = easing::outQuad, .onComplete = [this] { enter(State::ToRinse); }});
}

void BrushTeeth::startRinsing() {
    showHint(layout().addAt<AccelerometerHint>({666, 730}));
    // The sensor and the simulator feed the same handler, so either can play the step.
    input().accelerometer.tilted.connect(*this, [this](const Tilt& tilt) { onAccelerometer(tilt.yGravity); });
    createAccelerometerSimulator([this](float yGravity) { onAccelerometer(yGravity); });
}

void BrushTeeth::onAccelerometer(float yGravity) {
    // Readings can still arrive after the game is won; this keeps them from changing the smile or
    // calling finish() again.
    if (pCurrentState != State::ToRinse) return;
    const bool changedSide = pRinse.tilt(yGravity);
    // Until a first side is taken, both cheeks are shown full; after that the picture changes only
    // with the side.
    if (changedSide || pRinse.pLastDirection == RinseSide::Center) showCheeks(pRinse.pLastDirection);
    if (changedSide) gSoundManager->playFX("rinse" + std::to_string(pRinse.pNextSound));
    if (pRinse.isDone()) finish();
}

void BrushTeeth::finish() {
    pHint.destroy();
    // Set before the rewards and sounds, so that a further tilt reading finds the rinsing closed.
    pCurrentState = State::Finish;
    reward(kCoinsForRinsing, contentCentre());
    // Both tracks are replaced, otherwise one cheek would keep its rinsing pose.
    for (const int track : {1, 2}) pHeroine->setAnimation(track, "smile", false);
    playSound("gameok");
    speak("clean_lumka_teeth_5.mp3");
    pStepTimer = after(3500ms, [this] { endGame(); });
}

void BrushTeeth::showDragHint(Vec2 from, Vec2 to) {
    showHint(layout().add<DragHint>(DragHintOptions{from, to, 1000ms}));
}

void BrushTeeth::showCheeks(RinseSide waterAt) {
    // Each track holds one cheek and empties only when the water is on the other side. Right gives
    // "norinseleft" with "rinseright", and Center fills both.
    pHeroine->setAnimation(1, waterAt == RinseSide::Right ? "norinseleft" : "rinseleft", false);
    pHeroine->setAnimation(2, waterAt == RinseSide::Left ? "norinseright" : "rinseright", false);
}

}  // namespace lumka
