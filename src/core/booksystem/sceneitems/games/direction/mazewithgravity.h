// The maze with gravity: the child tilts the device to roll a ball through a maze to the treat at its exit.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/shuffledcycle.h"
#include "platform/physics/body.h"

namespace lumka {

class MazeWithGravity : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Maze pMaze{MazeSize{}};
    Ref<Group> pMazeRepresentation;
    Ref<Image> pBall;
    Ref<Hint> pAccelerometerInstructions;
    Handle pAccelerometerCallback;

private:
    void nextIteration() override;
    void onDestroy() override;

    void paintMaze();
    void createCharacters(const Xml& pair);
    void onAccelerometer(const Tilt& tilt);
    void onEndGame(const Collision& collision);
    float pitch() const { return pItemXML.child("wall").number("width", 0); }

    ShuffledCycle<Xml> pXMLObjCharacterPairs;
    /// The tilting counted towards dismissing the hint.
    float pDelta = 0;
};

}  // namespace lumka
