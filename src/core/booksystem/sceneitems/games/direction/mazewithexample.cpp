/*
 * Runs a maze where the walker collects a mark on each path cell it enters. The walker starts
 * outside the grid, to the left of the first cell. A move passes only through an open side to a
 * path cell whose mark is still there; otherwise the walker is nudged and stays. Painting fills
 * pPathCells, which the moves then search and update.
 */
#include "core/booksystem/sceneitems/games/direction/mazewithexample.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/particledesigner.h"

namespace lumka {
namespace {

/// Left of the first cell, outside the grid.
constexpr MazePlace kStart{.row = 1, .column = 0};
constexpr float kSnapShare = 0.5f;

// North and South share one sequence.
const char* sequenceFor(Side direction) {
    if (direction == Side::East) return "right";
    return direction == Side::West ? "left" : "up";
}

}  // namespace

void MazeWithExample::nextIteration() {
    beginMaze(MazeWalk::NoContact);
    createCharacters();
    paintMaze();
    placeDrawing();
}

// The height is taken from the width as well, so cells are spaced as squares.
Size MazeWithExample::pitch() const {
    const float width = pItemXML.child("cell").number("width", 0);
    return {width, width};
}

void MazeWithExample::createCharacters() {
    pCharacterAnimation = buildItem<AnimationItem>(
        *pMazeRepresentation, {"character", pItemXML.child("character"), pResourcePath, pBasePath});
    // The walker is the animation's own group, so moving it carries the running animation along.
    pWalker = pCharacterAnimation->pDisplayGroup;
    pWalkerPlace = kStart;
    pWalker->setPosition(centreOf(kStart));
}

void MazeWithExample::paintMaze() {
    // Entries left from the previous maze could match the same places and refuse moves as used.
    pPathCells.clear();
    for (const MazePlace place : pMaze.places()) {
        Group& cell = *pMazeRepresentation->addAt<Group>(centreOf(place));
        newImageFromXML(pItemXML.child("cell"), pResourcePath, cell);
        if (pMaze.isPath(place))
            pPathCells.push_back({place, newImageFromXML(pItemXML.child("referenceobject"), pResourcePath, cell)});
    }
}

void MazeWithExample::onArrowTouched() { gSoundManager->stopVoiceOff(); }

bool MazeWithExample::isOpen(Side direction) const {
    // The start has column 0 and no walls in the grid, so isClosed must not be asked about it.
    // East is its one way in.
    return pWalkerPlace == kStart ? direction == Side::East : !pMaze.isClosed(pWalkerPlace, direction);
}

void MazeWithExample::move(Side direction) {
    pCharacterAnimation->startAnimation(sequenceFor(direction), "idle");
    const MazePlace target = pWalkerPlace.neighbour(direction);
    const auto cell = std::ranges::find(pPathCells, target, &PathCell::place);
    // A target can fail by a wall, by lying off the path or by having been visited. The last makes
    // the walk one-way: the cell just left is refused.
    if (!isOpen(direction) || cell == pPathCells.end() || cell->pUsed) {
        playSound("snap");
        nudgeTowards(target, kSnapShare);
        return;
    }
    cell->pUsed = true;
    cell->pReference->isVisible = false;
    stepTo(target);
}

void MazeWithExample::celebrate() {
    burstStars(*pMazeRepresentation, pWalker->position() + Vec2{pitch().width * pMazeRepresentation->xScale, 0});
}

}  // namespace lumka
