/*
 * Leads a walker through a maze cell by cell with up to four arrow buttons, while a derived game
 * draws the maze and decides what a move does. A round runs beginMaze, the game's own drawing with
 * pWalker in it, then placeDrawing, which needs that walker. Releasing an arrow locks the arrows
 * and calls move, which has to end in stepTo or nudgeTowards, or clear pAnimating itself, before
 * the next press counts.
 */
#include "core/booksystem/sceneitems/games/direction/steeredmaze.h"

#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"
#include "core/booksystem/scenelayer.h"

namespace lumka {
namespace {

const std::map<Side, std::string> kArrowIds{
    {Side::East, "rightbutton"}, {Side::West, "leftbutton"}, {Side::North, "upbutton"}, {Side::South, "downbutton"}};
constexpr float kPressedScale = 0.6f;
constexpr Millis kStepTime = 300ms;
constexpr Millis kNudgeTime = 100ms;

}  // namespace

Ref<Group> SteeredMaze::build(const ItemSource& source) {
    beforeBuild(source);
    const Xml buttons = pItemXML.child("buttons");
    pButtons = own<SceneLayer>(*pGameGroup);
    pButtons->build(buttons, "buttons", nullptr, pResourcePath, pBasePath)->setPosition(buttons.position());
    for (const Side direction : {Side::East, Side::West, Side::North, Side::South}) {
        const Ref<Group> button = arrow(direction);
        if (!button) continue;
        button->onTouch([this, direction](const Touch& touch) {
            tryToMoveCharacter(touch, direction);
            return true;
        });
    }
    return pDisplayGroup;
}

Ref<Group> SteeredMaze::arrow(Side direction) const { return pButtons->groupOf(kArrowIds.at(direction)); }

void SteeredMaze::beginMaze(MazeWalk walk) {
    beforeNextIteration();
    pMazeRepresentation.destroy();
    pMazeRepresentation = pGameGroup->add<Group>();
    pGameFinished = pAnimating = false;
    pMaze = generateMaze(mazeSizeOf(pCurrentPuzzle), walk);
}

void SteeredMaze::placeDrawing() {
    Group& drawing = *pMazeRepresentation;
    fitMaze(drawing, pItemXML.child("maze"));
    // Left anchored on its children, the whole maze would slide whenever the walker moves at its edge.
    drawing.setPosition(drawing.localToParent() * Vec2{});
    // The origin was just moved to where it already stood in the parent, so giving up the anchor
    // does not shift the picture.
    drawing.anchorChildren = false;
    pWalker->toFront();
}

Vec2 SteeredMaze::centreOf(MazePlace place) const {
    return {cellCentre(place, pitch().width).x, cellCentre(place, pitch().height).y};
}

void SteeredMaze::tryToMoveCharacter(const Touch& touch, Side direction) {
    if (!pWalker || pAnimating || pGameFinished) return;
    onArrowTouched();
    // Not null here, since build gave a listener only to arrows that exist.
    Group& button = *arrow(direction);
    if (touch.began()) {
        button.takeFocus(touch);
        button.setScale(kPressedScale);
    } else if (touch.released()) {
        button.releaseFocus();
        button.setScale(1);
        pAnimating = true;
        move(direction);
    }
}

void SteeredMaze::stepTo(MazePlace place) {
    // The place changes before the tween starts, so the check below can judge the new cell while
    // the walker is still on its way.
    pWalkerPlace = place;
    pWalker->to({.position = centreOf(place)},
                {.time = kStepTime, .ease = easing::outQuad, .onComplete = [this] { pAnimating = false; }});
    checkResult();
}

void SteeredMaze::nudgeTowards(MazePlace place, float share) {
    // pWalkerPlace stays as it is. With centres 100 apart, a share of 0.3 moves the walker 30
    // units and back in 200 ms.
    const Vec2 home = pWalker->position();
    const auto comeBack = [this, home] {
        pWalker->to({.position = home}, {.time = kNudgeTime, .onComplete = [this] { pAnimating = false; }});
    };
    pWalker->to({.position = lerp(home, centreOf(place), share)}, {.time = kNudgeTime, .onComplete = comeBack});
}

void SteeredMaze::checkResult() {
    if (!pWalker || pGameFinished) return;
    if (hasArrived()) {
        goodAnswer();
        celebrate();
    } else {
        playSound("gameok");
        dispatchEvent({"gameOK"});
    }
}

}  // namespace lumka
