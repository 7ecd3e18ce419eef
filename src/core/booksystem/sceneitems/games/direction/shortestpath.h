// The shortest path: the child taps the runner with the shortest way, and then they all race to the finish.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class ShortestPathGame : public GameAbstract {
public:
    struct Lane {
        Maze pMaze;
        Ref<Image> pObject;
        /// The points that its object runs through.
        std::vector<Vec2> pPathCoordinates;
        /// The child has tapped its object.
        bool pIsSolution = false;
    };

    Ref<Group> build(const ItemSource& source) override;

    /// This round's, from the top.
    std::vector<Lane> pMazes;
    Ref<Group> pMazeRepresentation;
    /// From the tap until the next round.
    bool pAnimating = false;

private:
    void nextIteration() override;

    void paintPath(Lane& lane, Color color, int number);
    void createObject(Lane& lane, const Xml& runner);
    void placeAndScaleMazeRepresentation();

    void onTapObject(Lane& tapped);
    void moveToNextCell(Lane& lane, std::size_t point = 0);
    void arrive(const Lane& lane);
    void cancelTransitions();
    void afterBadAnswer();

    std::vector<std::string> pPathColors;
    ShuffledCycle<Xml> pXMLObjects;
    float pCellSize = 0;
};

}  // namespace lumka
