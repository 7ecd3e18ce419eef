/*
 * Shows pictures on random spots, moves those to be placed into a row, and checks where the child
 * drags them. dealPictures builds a round and startExposition runs its timeline, which ends in
 * expositionComplete; until then pShowing holds back dragging and checking. After that, lift and
 * drop move a picture between the row and the placeholders, whose visibility records which are
 * free. checkResult compares the placeholder under each picture with its own, and either rewards
 * the child or has the same puzzle dealt again.
 */
#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"

#include <utility>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/nearest.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 20;
constexpr float kTallestInRow = 150;
constexpr float kSnapReach = 100;
constexpr Vec2 kCountdownPosition{700, 730};
constexpr Vec2 kHintOffset{0, -40};

/// From the end of the countdown until the pictures leave their spots.
constexpr Millis kLineUpDelay = 900ms;
constexpr Millis kLineUpTime = 700ms;
const Timing kGlide{.time = 400ms, .ease = easing::outQuad};

void speak(const std::string& file) { gSoundManager->directPlayVoiceOff(file, "books/common/speech/"); }

}  // namespace

Ref<Group> MemorizePositionsGame::build(const ItemSource& source) {
    beforeBuild(source);
    pGameModule = "memorizepositions";
    pXMLItems = {pItemXML.child("items").children("item"), Shuffle::Once};
    for (const Xml& spot : pItemXML.child("positions").children("position")) pPositions.push_back(spot.position());
    // manageInstructions makes hints only while pInstructions is set, so this one, which has no
    // path yet, switches them on.
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{});
    pCheckButton->pDisplayGroup->isVisible = false;
    return pDisplayGroup;
}

void MemorizePositionsGame::nextIteration() {
    beforeNextIteration();
    dealPictures();
}

void MemorizePositionsGame::dealPictures() {
    // The list must be empty before the deal, as addPictureToPlace takes its size as the index of
    // the next picture.
    for (const Picture& picture : std::exchange(pItems, {})) picture.node.destroy();
    resetDisplayObjectsTable(pDecorationItems);
    resetDisplayObjectsTable(pReferences);
    pGameFinished = false;

    const int toPlace = pCurrentPuzzle.integer("numitemstoplace", 1);
    std::vector<Vec2> spots = unsortTable(pPositions);
    // There are never more pictures than spots. With numitems 5, numitemstoplace 3 and 8
    // positions, 5 spots remain: the first 3 get pictures to place, the other 2 decoration.
    spots.resize(std::min(spots.size(), static_cast<std::size_t>(pCurrentPuzzle.integer("numitems", toPlace))));
    for (const Vec2 spot : spots) {
        if (std::ssize(pItems) < toPlace) {
            addPictureToPlace(spot, toPlace);
        } else {
            pDecorationItems.push_back(newPicture(pXMLItems.next(), spot));
        }
    }
    startExposition();
    raiseControls();
}

Ref<Image> MemorizePositionsGame::newPicture(const Xml& element, Vec2 spot) {
    return pGameGroup->addAt<Image>(spot, resource(element.value()), element.size());
}

void MemorizePositionsGame::addPictureToPlace(Vec2 spot, int count) {
    const auto placeholder = pReferences.emplace_back(newPicture(pItemXML.child("reference"), spot));
    placeholder->isVisible = false;
    const auto node = newPicture(pXMLItems.next(), spot);

    const std::size_t index = pItems.size();
    const Xml row = pItemXML.child("itemsorigin");
    // Centres the row: three pictures stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
    const float stepsFromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    Vec2 slot = Vec2{row.number("center", 0), row.number("top", 0)} +
                Vec2{row.number("xoffset", 0), row.number("yoffset", 0)} * stepsFromMiddle;
    slot.x += row.number("centeroffset", 0) * (index % 2 == 0 ? -1.f : 1.f);
    // With a row scale of 1, a picture 300 high shrinks to 0.5, and one 100 high keeps its size.
    const float scale = std::min(row.number("scale", 1), kTallestInRow / node->height);
    pItems.push_back({.node = node, .pSolution = placeholder, .pOriginal = {.position = slot, .scale = scale}});

    // Takes the index and not a reference, because pItems may move its elements as it grows.
    node->onTouch([this, index](const Touch& touch) { return onTouchItem(pItems[index], touch); });
}

bool MemorizePositionsGame::onTouchItem(Picture& picture, const Touch& touch) {
    const DragStep step = picture.drag.carry(*picture.node, touch, !pShowing && !pGameFinished);
    if (step == DragStep::Grabbed) lift(picture);
    if (step == DragStep::Dropped) drop(picture);
    return true;
}

void MemorizePositionsGame::startExposition() {
    pShowing = true;
    pCheckButton->pDisplayGroup->isVisible = false;
    if (pIsFirst) pTimer = after(500ms, [] { speak("au_memorizepositions01.mp3"); });

    const Millis time{pCurrentPuzzle.number("expositiontime", 0)};
    pCountDown.destroy();
    pCountDown = pGameGroup->addAt<Countdown>(kCountdownPosition);
    pCountDown->setScale(0.8f);
    pCountDown->start(time);
    for (const Picture& picture : pItems) {
        Image& node = *picture.node;
        node.after(time, [&node] {
            node.setScale(0.3f);
            node.to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic});
        });
        // For an exposition of 3000 ms the pictures pop at 3000, set off at 3900 and arrive at
        // 4600. The pop lasts 700 ms, so it is over before the line-up changes the scale too.
        Timing lineUp{.time = kLineUpTime, .delay = time + kLineUpDelay, .ease = easing::outQuad};
        // All pictures move at the same times, so one of them can carry the callbacks, and each
        // callback runs once.
        if (&picture == &pItems.back()) {
            lineUp.onStart = [this] { pCountDown->isVisible = false; };
            lineUp.onComplete = [this] { expositionComplete(); };
        }
        node.to(picture.pOriginal, lineUp);
    }
}

void MemorizePositionsGame::expositionComplete() {
    for (const Ref<Image>& placeholder : pReferences) placeholder->isVisible = true;
    pShowing = false;
    pCountDown.destroy();
    if (std::exchange(pIsFirst, false)) speak("au_memorizepositions02.mp3");
    pCheckButton->pDisplayGroup->isVisible = true;
    manageInstructions();
}

void MemorizePositionsGame::lift(Picture& picture) {
    if (const auto placeholder = std::exchange(picture.pReference, {})) placeholder->isVisible = true;
    raiseControls();
}

void MemorizePositionsGame::drop(Picture& picture) {
    // A hidden placeholder is taken and drops out of the search. Whether the spot is the right one
    // plays no part here; that waits for the check.
    const auto* nearest = nearestFreeSlot(pReferences, picture.node->position(), kSnapReach, [](const auto& spot) {
        return spot->isVisible ? std::optional{spot->position()} : std::nullopt;
    });
    if (!nearest) {
        picture.node->to(picture.pOriginal, kGlide);
        return;
    }
    playSound("snap");
    picture.pReference = *nearest;
    picture.pReference->isVisible = false;
    picture.node->to({.position = picture.pReference->position()}, {.time = 100ms, .ease = easing::outQuad});
    manageInstructions();
}

void MemorizePositionsGame::manageInstructions() {
    if (!pInstructions) return;
    destroyInstructions();
    // The hint leads the first picture without a placeholder from its slot to its own spot, and
    // points to the check button once all are placed.
    const auto waiting = std::ranges::find_if(pItems, [](const Picture& picture) { return !picture.pReference; });
    if (waiting == pItems.end()) {
        pInstructions = pGameGroup->addAt<TapHint>(pCheckButton->pDisplayGroup->position());
    } else {
        pInstructions = pGameGroup->add<DragHint>(
            DragHintOptions{*waiting->pOriginal.position + kHintOffset, waiting->pSolution->position()});
    }
    pInstructions->startAnimation();
}

void MemorizePositionsGame::raiseControls() {
    pCheckButton->pDisplayGroup->toFront();
    if (pInstructions) pInstructions->toFront();
}

// A picture left in the row has no placeholder and so counts as wrong. Wrong ones glide to their
// own spots to show the solution.
void MemorizePositionsGame::checkResult() {
    if (pGameFinished || pShowing) return;
    destroyInstructions();
    bool allRight = true;
    for (Picture& picture : pItems) {
        if (picture.pReference.get() == picture.pSolution.get()) continue;
        allRight = false;
        lift(picture);
        // The button acts a moment after its release, when a finger may already hold a picture.
        picture.node->releaseFocus();
        // A snap or a glide to the row may still be running and would pull against the new move.
        picture.node->cancelTweens();
        picture.node->toFront();
        picture.node->to({.position = picture.pSolution->position()}, kGlide);
    }
    if (!allRight) {
        badAnswer([this] { badAnswerCallback(); }, 2000ms);
        return;
    }
    reward(kCoinsPerRound, contentCentre());
    goodAnswer();
}

}  // namespace lumka
