/*
 * Sends animals out at random moments until the child photographs one. Each round picks a wanted
 * animal and starts createNextAnimal, which keeps rescheduling itself. A touch stops that chain
 * and sets pGameFinished, and the photo moves to the middle before checkResult judges it. A right
 * photo joins the pile and ends the round, while a wrong one leaves the screen and the same round
 * goes on. SafariLandscape owns the hiding places, and this class only holds pointers to them.
 */
#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include <cctype>
#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "core/libs/animalskeleton.h"
#include "core/libs/instructions/tap.h"
#include "platform/audio/audio.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr int kCoinsPerPhoto = 25;

// The chance of choosing the wanted animal on purpose. A draw from 1 to 100 must be below the
// threshold, so 10 gives 9 chances in 100 and the cap of 30 gives 29.
constexpr int kFirstThreshold = 10;
constexpr int kThresholdStep = 5;
constexpr int kHighestThreshold = 30;

// A flight lasts three times a draw between 1000 and the puzzle's maxexposuretime. With 2000
// there, it takes from 3 to 6 seconds.
constexpr int kShortestFlight = 1000;
constexpr int kFlightSlowdown = 3;

constexpr float kFrameInset = 160;
constexpr Vec2 kTracesPosition{580, 770};

/// The window of the photo frame.
constexpr Size kPictureSize{256.5f, 228};
// Relative to the photo's own origin. The picture hangs down from this point, so its top edge
// stays put whatever its height.
constexpr Vec2 kPictureTop{1, -135};
const Timing kPutAway{.delay = 2000ms, .ease = easing::outQuad};
/// From the wanted animal's frame to the first photo of the pile, and from each photo to the next.
constexpr Vec2 kPileOffset{-150, 50};
// The third photo, index 2, lies at -150 - 60 = -210 across and 50 + 20 = 70 down from the frame.
constexpr Vec2 kPileStep{-30, 10};
constexpr float kDiscardedX = 1600;

constexpr int kGalleryColumns = 5;
constexpr Vec2 kGalleryCorner{200, 410};
constexpr Size kGalleryCell{240, 250};

Millis randomTime(const Xml& puzzle, const char* least, const char* most) {
    // A missing limit counts as 1000 ms.
    return Millis(rng().between(puzzle.integer(least, 1000), puzzle.integer(most, 1000)));
}

std::string tracesFileOf(std::string key) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF. "Lion" gives "liontrace.png".
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key + "trace.png";
}

/// The part of the screen that a photo shows, reaching up from the animal's feet.
Bounds viewfinderOn(const Node& animal) {
    // The larger side sets both dimensions. An animal of 200 by 300 with its feet at (500, 600)
    // has a radius of 150, which gives 310 to 690 across and 280 to 620 down.
    const Size size = animal.contentBounds().size();
    const float radius = std::max(size.width, size.height) / 2;
    const Vec2 feet = animal.contentPosition();
    return {feet.x - radius - 40, feet.y - 2 * radius - 20, feet.x + radius + 40, feet.y + 20};
}

}  // namespace

Ref<Group> PhotoSafariGame::build(const ItemSource& source) {
    const std::vector<Xml> layers = source.xml.child("gamelayers").children("gamelayer");
    if (layers.size() < 2) {
        print("This game must be multilayer.");
        return {};
    }
    pLandscape = SafariLandscape(layers);
    pAnimalsXML = pLandscape.keys();
    pAnimals.load();
    // Needs the landscape, its keys and the loaded records, so it comes after all three. Both
    // refusals in this method happen before anything is drawn.
    pWantedAnimals = {keysWorthWanting(), Shuffle::Once};
    if (pWantedAnimals.empty()) {
        print("The photo safari has no animal to ask for.");
        return {};
    }

    beforeBuild(source);
    pLandscape.draw(*pGameGroup, pResourcePath);
    // The landscape was drawn after the character and would cover it.
    if (pCharacter) pCharacter->toFront();
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    pAlbum = pGameGroup->add<Group>();
    pShutterSound = loadSound("resource/common/sound/camera.mp3");
    return pDisplayGroup;
}

const AssetsData::Record* PhotoSafariGame::recordOf(const std::string& key) const {
    const AssetsData::Record* record = pAnimals.getItem(key, {.language = AssetsData::kBase, .hasImage = true});
    // Callers dereference the spine and the image of a record without a further check, so both
    // must be there.
    return record && record->spine ? record : nullptr;
}

// A wanted animal must pass all these tests, because the round can only end with its photo. It
// also lets showWanted use the record without a null check.
std::vector<std::string> PhotoSafariGame::keysWorthWanting() const {
    std::vector<std::string> keys;
    for (const std::string& key : pAnimalsXML) {
        const AssetsData::Record* record = recordOf(key);
        if (!record) {
            print("Animal not found in diccionary", key);
        } else if (!pLandscape.hasPlaceFor(key, record->flies) || !fileExists(skeletonFileOf(*record->spine))) {
            print("Animal can never appear", key);
        } else {
            keys.push_back(key);
        }
    }
    return keys;
}

// The photos are dropped here and not in clearRound, because the pile has to last through every
// round until the gallery.
void PhotoSafariGame::customStartGame() {
    resetDisplayObjectsTable(pPolaroids);
    clearRound();
}

// The timer goes first, so that no new animal arrives in the emptied landscape.
void PhotoSafariGame::clearRound() {
    stopCreationTimer();
    destroyTrash();
    pSolutionImage.destroy();
    pTracesImage.destroy();
}

void PhotoSafariGame::nextIteration() {
    beforeNextIteration();
    clearRound();
    pWanted = pWantedAnimals.next();
    showWanted();
    // Each round starts again from the lowest chance. This must precede createNextAnimal, which
    // reads it.
    pGoodAnimalProb = kFirstThreshold;
    pGameFinished = false;
    createNextAnimal();
}

void PhotoSafariGame::showWanted() {
    pSolutionImage = pGameGroup->add<Group>();
    pSolutionImage->add<Image>(resource("safari/animalbg.png"), Size{287, 283});
    pSolutionImage->add<Image>("books/common/animalicons/" + *recordOf(pWanted)->image, Size{151, 158});
    fromDeviceBottom(*pSolutionImage, kFrameInset);
    fromDeviceRight(*pSolutionImage, kFrameInset);
    pTracesImage =
        pGameGroup->addAt<Image>(kTracesPosition, resource("safari/" + tracesFileOf(pWanted)), Size{443, 88});
    // The frame and the traces were added just now and would otherwise cover the photos.
    pAlbum->toFront();
}

void PhotoSafariGame::createNextAnimal() {
    // The next attempt is booked before this one is made, so the chain goes on even when the early
    // return below finds no animal or no place.
    pCreationTimer =
        after(randomTime(pCurrentPuzzle, "mincreationtime", "maxcreationtime"), [this] { createNextAnimal(); });
    const std::string key = chooseAnimal();
    // The random choice draws on every key in the layers, including those without a usable record,
    // so null is possible here.
    const AssetsData::Record* record = recordOf(key);
    const HidingPlace* place = record ? pLandscape.admit(key, *record) : nullptr;
    if (!place) return;
    setOff(*place);
    // Keeping the pointer works because the lists of places are filled in the landscape's
    // constructor and do not change size afterwards.
    place->pAnimal->onTouch([this, place](const Touch& touch) { return onAnimalTouch(*place, touch); });
}

std::string PhotoSafariGame::chooseAnimal() {
    if (rng().between(1, 100) < pGoodAnimalProb) return pWanted;
    // Every attempt that does not choose the wanted animal outright raises the chance: 10, 15, 20,
    // 25, then 30 for the rest of the round. The random pick below may still turn out to be the
    // wanted animal.
    pGoodAnimalProb = std::min(pGoodAnimalProb + kThresholdStep, kHighestThreshold);
    return rng().pick(pAnimalsXML);
}

void PhotoSafariGame::setOff(const HidingPlace& place) {
    // The order of the tests matters. The exchange comes last, so the hint is claimed only when
    // there is a wanted animal to point at, and a second one cannot take it until freeHint runs.
    const bool hinted = place.pKey == pWanted && pInstructions && std::exchange(pHintFree, false);
    if (place.pFlying) {
        const Millis flight(kFlightSlowdown *
                            rng().between(kShortestFlight, pCurrentPuzzle.integer("maxexposuretime", 0)));
        flyAcross(place, flight);
        if (hinted) hintAtFlier(place, flight);
    } else {
        const Millis exposure = randomTime(pCurrentPuzzle, "minexposuretime", "maxexposuretime");
        peekOut(place, exposure);
        if (hinted) hintAtPeeker(place, exposure);
    }
}

void PhotoSafariGame::hintAtFlier(const HidingPlace& place, Millis flight) {
    pInstructions->setPosition(place.pAnimal->position() - Vec2{0, 100});
    pInstructions->startAnimation();
    // The hint takes as long as the flight, so it keeps pace with the animal.
    pInstructions->to({.position = place.pShowPosition + Vec2{0, 90}},
                      {.time = flight, .onComplete = [this] { freeHint(); }});
}

void PhotoSafariGame::hintAtPeeker(const HidingPlace& place, Millis exposure) {
    pInstructions->setPosition(place.pShowPosition);
    // Waits until the animal has jumped out. The hint is released after the exposure, just when
    // peekOut starts the way back.
    pInstructions->after(kSafariJumpTime, [this] { pInstructions->startAnimation(); });
    pInstructions->after(exposure, [this] { freeHint(); });
}

void PhotoSafariGame::freeHint() {
    pInstructions->hide();
    pHintFree = true;
}

bool PhotoSafariGame::onAnimalTouch(const HidingPlace& place, const Touch& touch) {
    // A touch is consumed even when it is ignored. Once a photo is taken, other animals still on
    // screen cannot be photographed until it has been judged.
    if (!touch.began() || pGameFinished) return true;
    const bool right = place.pKey == pWanted;
    if (right) destroyInstructions();
    pGameFinished = true;
    // No new animals come out while the photo is judged. Those already out carry on with their
    // movement.
    stopCreationTimer();
    audio().play(pShutterSound);
    const Ref<Group> photo = developPhoto(*place.pAnimal);
    const auto judge = [this, photo, right] { checkResult(photo, right); };
    photo->to({.position = kDesignCentre, .scale = 1, .rotation = -5},
              {.delay = 400ms, .ease = easing::outQuad, .onComplete = judge});
    return true;
}

Ref<Group> PhotoSafariGame::developPhoto(const Node& animal) {
    const Bounds region = viewfinderOn(animal);
    // The capture comes before the photo is added to the stage, so the photo cannot appear in its
    // own picture.
    const auto capture = stage().captureRegion(region);
    // The smaller ratio keeps the whole region inside the window. A region of 380 by 340 gives
    // about 0.675 and 0.671, so the picture becomes about 255 by 228.
    const float fit = std::min(kPictureSize.width / region.width(), kPictureSize.height / region.height());
    const Size size{region.width() * fit, region.height() * fit};
    const Vec2 centre = kPictureTop + Vec2{0, size.height / 2};

    const auto photo = pAlbum->addAt<Group>(animal.position());
    // Undoes the fit, so the picture first appears as large as the scene it was taken from.
    // onAnimalTouch then shrinks it to scale 1.
    photo->setScale(1 / fit);
    newImageFromXML(pItemXML.child("photobg"), pResourcePath, *photo)->setPosition({});
    photo->addAt<Image>(centre, capture, size);
    // A rectangle over the picture fades out in 300 ms, before the photo starts to move at 400 ms.
    photo->addAt<Rect>(centre, size)->to({.alpha = 0}, {.time = 300ms});
    return photo;
}

void PhotoSafariGame::checkResult(const Ref<Group>& photo, bool right) {
    right ? keepPhoto(*photo) : discardPhoto(photo);
}

void PhotoSafariGame::keepPhoto(Group& photo) {
    playSound("completed");
    const std::size_t index = pPolaroids.size();
    // Added before layOutGallery runs below, so the last photo is in the gallery too.
    pPolaroids.emplace_back(&photo);
    Placement onPile{.position = Vec2{}, .scale = 1};
    if (const auto positions = pItemXML.child("photopositions").children("position"); index < positions.size()) {
        onPile.position = pSolutionImage->position() + kPileOffset + kPileStep * static_cast<float>(index);
        onPile.scale = positions[index].number("scale", 1);
    }
    photo.to(onPile, kPutAway);
    reward(kCoinsPerPhoto, photo.contentPosition());
    const bool last = pIteration >= pIterations;
    if (last) layOutGallery();
    // The last round asks for a longer delay because the gallery only starts to move after 3
    // seconds.
    goodAnswer(last ? Millis{5000ms} : kAnswerDelay);
}

void PhotoSafariGame::discardPhoto(const Ref<Group>& photo) {
    badAnswer();
    // Works on a copy, since kPutAway is shared with keepPhoto and has no completion handler.
    Timing leaving = kPutAway;
    leaving.onComplete = [this, photo] {
        photo.destroy();
        restartGame();
    };
    photo->to({.x = kDiscardedX}, std::move(leaving));
}

// Unlike nextIteration, this keeps the wanted animal, the raised chance and the animals that are
// still out.
void PhotoSafariGame::restartGame() {
    pGameFinished = false;
    createNextAnimal();
}

void PhotoSafariGame::layOutGallery() {
    for (int index = 0; const Ref<Group>& photo : pPolaroids) {
        // The index is raised here, so the delay below counts from 1. The seventh photo has index
        // 6, so it goes to row 1, column 1, at (440, 660), and leaves after 3700 ms.
        const auto [row, column] = std::div(index++, kGalleryColumns);
        const Vec2 cell{kGalleryCell.width * static_cast<float>(column), kGalleryCell.height * static_cast<float>(row)};
        photo->to({.position = kGalleryCorner + cell, .scale = 0.8f, .rotation = 0},
                  {.time = 300ms, .delay = 3000ms + 100ms * index, .ease = easing::outQuad, .onStart = [photo] {
                       // A photo is raised only when it sets off, so those still waiting keep
                       // their order in the pile.
                       photo->toFront();
                   }});
    }
}

}  // namespace lumka
