// Memorise the path: a dot travels from station to station, and the child drags a figure along the same route.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "platform/display/shapes.h"

namespace lumka {

class MemorizePathGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    /// Where the route's station at `place` stands; places count from 1.
    Vec2 stationAt(std::size_t place) const;

    std::vector<Vec2> pPositions;
    /// The route, as station numbers from 1.
    std::vector<int> pSequence;
    /// The place in the route of the last station that the figure has reached.
    std::size_t pSequenceIndex = 1;
    Ref<Image> pFigure;
    /// The dot, and the line that it draws.
    Ref<Circle> pDummyObject;
    Ref<Line> pLine;
    /// The child's lines; the last one follows the finger.
    std::vector<Ref<Line>> pOldLines;

private:
    void customStartGame() override;
    void nextIteration() override;
    void clearRound();

    void startTransitions(std::size_t place);
    void onEnterFrame();
    void endTransitions();

    void onTouchCharacter(const Touch& touch);
    void followFigure();
    /// The last place still to come whose station is within the figure's reach.
    std::optional<std::size_t> placeReached() const;
    void lockFigure();
    Ref<Line> drawLine(Vec2 from, Vec2 to);

    Vec2 pLastPoint;
    Handle pEnterFrameCallback;
    /// Holds the lines, beneath the stations.
    Ref<Group> pRoutes;
    Handle pRocking;
    Drag pDrag;
};

}  // namespace lumka
