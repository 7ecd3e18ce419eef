/*
 * Rolls a physics ball through a maze by turning the device's tilt into gravity. Each round
 * replaces the drawing, gives the walls, target and ball their bodies, and starts the simulation.
 * The ball's contact with the target pays the reward and pauses the simulation until the next
 * round.
 */
#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/direction/mazedrawing.h"
#include "core/libs/instructions/accelerometer.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace lumka {
namespace {

constexpr int kCoinsPerMaze = 70;
constexpr float kGravity = 9.8f;
constexpr Vec2 kHintPosition{0, 270};
constexpr float kTiltToDismissHint = 40;

/// Makes the wall pieces meet at the corners.
constexpr float kWallOverlap = 30;
/// Of the target's foot, from the centre of the cell beyond the exit.
constexpr Vec2 kTargetOffset{50, 100};
constexpr Size kTargetBox{160, 100};
constexpr float kTargetBoxRise = 90;

}  // namespace

Ref<Group> MazeWithGravity::build(const ItemSource& source) {
    beforeBuild(source);
    pAccelerometerCallback =
        input().accelerometer.tilted.connect(*this, [this](const Tilt& tilt) { onAccelerometer(tilt); });
    pAccelerometerInstructions = pDisplayGroup->addAt<AccelerometerHint>(kHintPosition);
    pAccelerometerInstructions->startAnimation();
    // The simulation rests until nextIteration has put a maze in place.
    physics().pause();
    pXMLObjCharacterPairs = {pItemXML.child("objects").children("pair"), Shuffle::Once};
    return pDisplayGroup;
}

void MazeWithGravity::onDestroy() { physics().stop(); }

void MazeWithGravity::nextIteration() {
    beforeNextIteration();
    pMazeRepresentation.destroy();
    pMazeRepresentation = pGameGroup->add<Group>();
    pGameFinished = false;
    pMaze = generateMaze(mazeSizeOf(pCurrentPuzzle), MazeWalk::Standard);
    complicateMaze(pMaze);
    paintMaze();
    if (!pXMLObjCharacterPairs.empty()) createCharacters(pXMLObjCharacterPairs.next());
    // The fit measures the drawing, so it comes after the walls and characters have been added.
    fitMaze(*pMazeRepresentation, pItemXML.child("maze"));
    physics().start();
}

void MazeWithGravity::paintMaze() {
    const Size cell = pItemXML.child("cell").size().value_or(Size{});
    const Size floor{cell.width * static_cast<float>(pMaze.size().columns),
                     cell.height * static_cast<float>(pMaze.size().rows)};
    // The origin is the first cell's centre, so the floor's top left corner lies half a pitch up
    // and to the left of it.
    const Vec2 corner{-pitch() / 2, -pitch() / 2};
    pMazeRepresentation->addAt<Image>(corner, resource("mazewithgravity/mazebg.png"), floor)->anchor = {0, 0};

    const Xml wall = pItemXML.child("wall");
    // The overlap lengthens and thickens each piece: a pitch of 100 gives a length of 130, which
    // reaches 15 past either end.
    const Size piece{pitch() + kWallOverlap, wall.number("height", 0) + kWallOverlap};
    for (const auto& image : paintMazeWalls(*pMazeRepresentation, pMaze, pitch(), resource(wall.value()), piece))
        addBody(*image, {.type = BodyType::Static});
}

void MazeWithGravity::createCharacters(const Xml& pair) {
    Image& target = *newImageFromXML(pair.child("object"), pResourcePath, *pMazeRepresentation);
    target.anchor = {0.5f, 1};
    // The target stands outside the grid. With a pitch of 100 and the exit at row 3, column 5, its
    // foot is at (550, 300).
    target.setPosition(cellCentre(pMaze.pPath.back().neighbour(Side::East), pitch()) + kTargetOffset);
    // Half the height leads from the picture's middle down to its foot, and the rise goes back up
    // from there: a height of 200 gives an offset of 10.
    addBody(target, {.type = BodyType::Static, .box = kTargetBox, .offset = {0, target.height / 2 - kTargetBoxRise}})
        ->collided.connect(*this, [this](const Collision& collision) { onEndGame(collision); });

    pBall = newImageFromXML(pair.child("character"), pResourcePath, *pMazeRepresentation);
    // The origin is the centre of row 1, column 1, where the maze's walk starts by default.
    pBall->setPosition({});
    // A sleeping body is left out of the simulation, so a ball at rest could miss a change of
    // gravity.
    addBody(*pBall, {.density = 10, .bounce = 0.1f, .radius = pBall->width / 2, .isSleepingAllowed = false});
}

void MazeWithGravity::onAccelerometer(const Tilt& tilt) {
    // Counting ends once the limit is passed, so the hint is hidden once. Readings of 2 reach 40
    // at the twentieth, which is not enough; the next one hides it.
    if (pDelta <= kTiltToDismissHint) {
        pDelta += std::abs(tilt.xInstant) + std::abs(tilt.yInstant);
        if (pDelta > kTiltToDismissHint) pAccelerometerInstructions->hide();
    }
    // The sign follows the way the device is held in landscape. In LandscapeLeft a yGravity of 0.5
    // pulls sideways with 4.9.
    const float pull = device().facts.orientation == Orientation::LandscapeLeft ? kGravity : -kGravity;
    physics().setGravity(Vec2{tilt.yGravity, tilt.xGravity} * pull);
}

void MazeWithGravity::onEndGame(const Collision& collision) {
    // A contact has more than one phase, and the ball may bounce back, so later calls are refused.
    // The other body needs no check, as the ball is the only one that moves.
    if (collision.phase != CollisionPhase::Began || pGameFinished) return;
    goodAnswer(2000ms);
    reward(kCoinsPerMaze, pBall->contentPosition());
    physics().pause();
}

}  // namespace lumka
