/*
 * Leads the child through a puzzle's shapes one at a time, and in editing mode leads an author
 * through recording them. nextShape builds the current shape and listens to its events; a
 * completed one leaves a small result picture, may uncover hidden items, and makes way for the
 * next after a pause. pShapeIndex is the place in the sequence and pShapesTraced the number
 * completed, which decides whether the end of the list wins the round or refuses it. pTimer serves
 * both the pause between shapes and the delay before the reward.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/drag.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 15;
constexpr Millis kRewardDelay = 200ms;
constexpr Millis kNextShapeDelay = 2000ms;
/// Whichever book holds the game.
const std::string kVoicesFolder = "books/day/speech/";

}  // namespace

Ref<Group> TraceShapesGame::build(const ItemSource& source) {
    beforeBuild(source);
    return pDisplayGroup;
}

void TraceShapesGame::nextIteration() {
    beforeNextIteration();
    resetDisplayObjectsTable(pResultShapes);
    pReference.destroy();
    pShapes = pCurrentPuzzle.children("shape");
    pShapeIndex = 1;
    pShapesTraced = 0;
    pGameFinished = false;
    if (const Xml reference = pCurrentPuzzle.child("reference")) {
        pReference =
            buildItem<ImageItem>(*pGameGroup, {"reference", reference, pResourcePath, pBasePath})->pDisplayGroup;
        if (pReference) pReference->setPosition(reference.position());
    }
    nextShape();
}

void TraceShapesGame::nextShape() {
    pCurrentShape.destroy();
    pHiddenLayer.destroy();
    destroyInstructions();
    // Reached when the last shapes of the list could not be read. If an earlier one was traced the
    // round is still won, though without a closing voice.
    if (pShapeIndex > pShapes.size()) return pShapesTraced > 0 ? winRound({}) : refuseRound();

    const Xml& shape = pShapes[pShapeIndex - 1];
    pCurrentShape =
        TraceableShape::create(*pGameGroup, {shape, pItemXML.text("shapespath"), pItemXML.child("referencepoints"),
                                             pResourcePath, pBasePath, pEditingMode});
    // An unreadable shape is skipped, and the call repeats itself until one loads or the list
    // ends.
    if (!pCurrentShape) {
        advance();
        return nextShape();
    }
    pCurrentShape->traceableshape.connect(*this, [this](const TraceEvent& event) { shapeCallback(event); });
    pCurrentShape->setPosition(shape.position());
    pCurrentShape->init();
    if (pEditingMode) return;
    pCurrentShape->startTracing();
    // In the first round the hint comes with every shape, not just the first.
    if (pIteration == 1) showHint();
}

void TraceShapesGame::showHint() {
    const std::vector<Vec2>& path = pCurrentShape->pShapeData.paths.front();
    // A hint needs a start and an end, so a path of one point gets none.
    if (path.size() < 2) return;
    // The points are measured from the shape's centre, while the hint lives in the game box.
    const Affine toGameBox = pCurrentShape->localToParent();
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{toGameBox * path[0], toGameBox * path[1]});
    pInstructions->startAnimation();
}

void TraceShapesGame::shapeCallback(const TraceEvent& event) {
    using enum TraceEvent::Type;
    switch (event.type) {
        case ActivateNextPoint:
        // The hint goes once the child passes a point beyond the first or finishes a path; merely
        // starting a stroke leaves it.
        case PathCompleted: destroyInstructions(); [[fallthrough]];
        case StartPath: playSound("progressok"); break;
        case Wrong:
            dispatchEvent({"gameKO"});
            playSound("wrong");
            break;
        case Completed: completeShape(); break;
        case EndEditing: advance() ? nextShape() : print("All Shapes created."); break;
    }
}

void TraceShapesGame::completeShape() {
    const Xml& shape = pShapes[pShapeIndex - 1];
    ++pShapesTraced;
    // Has to come before advance, because the result's place is worked out from pShapeIndex.
    createResult(shape);
    playSound("progressok");
    if (advance()) {
        pTimer = after(kNextShapeDelay, [this] { nextShape(); });
    } else {
        winRound(shape.attribute("audiofile"));
    }
    if (const Xml hiddenItems = shape.child("hiddenitems")) uncover(hiddenItems);
}

void TraceShapesGame::createResult(const Xml& shape) {
    const auto number = [this](const char* name) { return pCurrentPuzzle.number(name, 0); };
    // A puzzle without resultleft shows no results.
    if (!pCurrentPuzzle.number("resultleft")) return;
    const Vec2 first{number("resultleft"), number("resulttop")};
    const Vec2 step{number("resultxoffset"), number("resultyoffset")};
    const Path file = resource(pItemXML.text("shapespath") + "placeholders/" + shape.text("id") + ".png");
    // With resultleft 100 and resultxoffset 50, the third shape's result stands at 100 + 50 * 2 =
    // 200.
    const auto result =
        pDisplayGroup->addAt<Image>(first + step * static_cast<float>(pShapeIndex - 1), file, shape.size());
    result->setScale(number("resultscale"));
    pResultShapes.push_back(result);
}

void TraceShapesGame::uncover(const Xml& hiddenItems) {
    pHiddenLayer =
        own<SceneLayer>(*pGameGroup)->build(hiddenItems, "shapehiddenitems", nullptr, pResourcePath, pBasePath);
    pHiddenLayer->setPosition({});
    // The shape is hidden and not destroyed, since its Completed event is still being handled;
    // nextShape removes it later.
    pCurrentShape->isVisible = false;
}

void TraceShapesGame::refuseRound() {
    print("The tracing game needs a shape that it can read in each puzzle");
    pGameFinished = true;
}

void TraceShapesGame::winRound(std::optional<std::string> voice) {
    // Set at once, ahead of the delayed reward.
    pGameFinished = true;
    pTimer = after(kRewardDelay, [this, voice = std::move(voice)] {
        reward(kCoinsPerRound, contentCentre());
        goodAnswer();
        if (voice) gSoundManager->directPlayVoiceOff(*voice, kVoicesFolder);
    });
}

}  // namespace lumka
