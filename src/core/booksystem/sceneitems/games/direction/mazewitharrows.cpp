/*
 * Builds a round from a maze, a walker at its first cell and an object at the last cell of its
 * path, then answers each direction with a step or a bump. Walls are drawn from the maze's state,
 * and moves are checked against that same state. The walker has arrived when its place equals the
 * end of the path.
 */
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/particledesigner.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr Millis kBumpLock = 500ms;
constexpr float kBumpShare = 1.f / 3;

}  // namespace

Ref<Group> MazeWithArrows::build(const ItemSource& source) {
    SteeredMaze::build(source);
    pGameModule = "mazewitharrows";
    pXMLObjCharacterPairs = {pItemXML.child("objects").children("pair"), Shuffle::Once};
    return pDisplayGroup;
}

void MazeWithArrows::nextIteration() {
    if (pXMLObjCharacterPairs.empty()) return print("The maze with arrows needs a pair of a character and an object");
    beginMaze(MazeWalk::Standard);
    // The side passages must be open before painting, because paintMaze chooses each picture by
    // asking whether the wall is closed.
    complicateMaze(pMaze);
    paintMaze();
    const Xml pair = pXMLObjCharacterPairs.next();
    pObject = paint(pair.child("object"), centreOf(pMaze.pPath.back()));
    // The default place is row 1, column 1, the first cell.
    pWalkerPlace = {};
    pWalker = paint(pair.child("character"), centreOf(pWalkerPlace));
    placeDrawing();
}

void MazeWithArrows::paintMaze() {
    // The cells go in a loop of their own so that later cells do not cover the separators.
    for (const MazePlace place : pMaze.places()) paint(pItemXML.child("cell"), centreOf(place));
    for (const MazePlace place : pMaze.places()) {
        paintSeparator(place, Side::East, "wallv", "nowallv");
        paintSeparator(place, Side::South, "wallh", "nowallh");
    }
}

void MazeWithArrows::paintSeparator(MazePlace place, Side side, const std::string& closed, const std::string& open) {
    const MazePlace neighbour = place.neighbour(side);
    // The grid's outer edge gets no separator, not even at the exit.
    if (!pMaze.contains(neighbour)) return;
    paint(pItemXML.child("walls").child(pMaze.isClosed(place, side) ? closed : open),
          lerp(centreOf(place), centreOf(neighbour), 0.5f));
}

Ref<Image> MazeWithArrows::paint(const Xml& element, Vec2 position) {
    const Ref<Image> image = newImageFromXML(element, pResourcePath, *pMazeRepresentation);
    image->setPosition(position);
    return image;
}

void MazeWithArrows::move(Side direction) {
    const MazePlace target = pWalkerPlace.neighbour(direction);
    // Both tests are needed: the exit cell is open to the east, so the wall test alone would let
    // the walker leave the grid.
    if (pMaze.contains(target) && !pMaze.isClosed(pWalkerPlace, direction)) return stepTo(target);
    badAnswer([this] { pGameFinished = false; }, kBumpLock);
    nudgeTowards(target, kBumpShare);
}

void MazeWithArrows::celebrate() {
    burstStars(*pMazeRepresentation, pObject->position());
    pObject->isVisible = false;
}

}  // namespace lumka
