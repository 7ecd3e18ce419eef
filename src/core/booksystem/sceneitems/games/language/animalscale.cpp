/*
 * Shows a bear at a fixed size beside one animal after another, so that an animal's scale can be
 * tuned by eye with a slider. build needs the bear's skeleton and collects the skeletons of the
 * other words that have one; the button on screen calls nextIteration, which swaps the animal.
 * Dragging the knob rescales it, and letting go prints its name and the factor.
 */
#include "core/booksystem/sceneitems/games/language/animalscale.h"

#include "core/libs/animalskeleton.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr Vec2 kReferencePosition{300, 750};
constexpr Vec2 kAnimalPosition{999, 750};
constexpr Vec2 kNextButtonPosition{1100, 800};

constexpr Vec2 kTrackCentre{666, 800};
constexpr Size kTrackSize{600, 10};
constexpr float kReach = kTrackSize.width / 2;
constexpr float kKnobRadius = 20;
constexpr Color kTrackColor{0.3f, 0.3f, 0.4f};
constexpr Color kKnobColor{0.4f, 0.4f, 0.6f};

}  // namespace

Ref<Group> AnimalScaleTool::build(const ItemSource& source) {
    AssetsData animals;
    animals.load();
    const AssetsData::Record* bear = animals.getItem("BEAR", {.language = AssetsData::kBase});
    // Checked ahead of beforeBuild, so a failure leaves no groups behind.
    if (!bear || !bear->spine) {
        print("The animal scale tool needs the skeleton of BEAR.");
        return {};
    }
    std::vector<AssetsData::Spine> skeletons;
    for (const AssetsData::Word& animal : animals.getWords({})) {
        if (animal.spine) skeletons.push_back(*animal.spine);
    }
    pDiccionary = {std::move(skeletons), Shuffle::Never};

    beforeBuild(source);
    pReference = paintAnimal(*bear->spine, kReferencePosition);
    pGameGroup->addAt<Image>(kNextButtonPosition, "resource/common/playbutton_big.png", Size{200, 200})->onTap([this] {
        nextIteration();
    });
    buildSlider();
    return pDisplayGroup;
}

void AnimalScaleTool::buildSlider() {
    pGameGroup->addAt<Rect>(kTrackCentre, kTrackSize, kTrackColor);
    pSlider = pGameGroup->addAt<Circle>(kTrackCentre, kKnobRadius, kKnobColor);
    pSlider->onTouch([this](const Touch& touch) { return onTouchSlider(touch); });
}

Ref<SpineObject> AnimalScaleTool::paintAnimal(const AssetsData::Spine& record, Vec2 feet) {
    return newAnimal(*pGameGroup, record, feet);
}

void AnimalScaleTool::nextIteration() {
    pAnimal.destroy();
    pShown = pDiccionary.next();
    pAnimal = paintAnimal(pShown, kAnimalPosition);
}

bool AnimalScaleTool::onTouchSlider(const Touch& touch) {
    const DragStep step = pSliderDrag.carry(*pSlider, touch);
    if (step == DragStep::Moved) {
        // Holds the knob to the line and to x from 366 to 966, which keeps the factor from 0 to 2.
        pSlider->setPosition(
            {std::clamp(pSlider->x, kTrackCentre.x - kReach, kTrackCentre.x + kReach), kTrackCentre.y});
        // Starts from the recorded scale each time, so factors do not pile up as the knob moves.
        if (pAnimal) pAnimal->setScale(pShown.scale * factor());
    }
    if (step == DragStep::Dropped && pAnimal) print(pShown.name + toText(factor()));
    return true;
}

// Gives 1 at the middle of the track, 0 at its left end and 2 at its right: a knob at 816 gives 1
// + 150 / 300 = 1.5.
float AnimalScaleTool::factor() const { return 1 - (kTrackCentre.x - pSlider->x) / kReach; }

}  // namespace lumka
