// The tracing game: each round is a sequence of letters or outlines that the child traces one after another.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/traceableshape.h"

namespace lumka {

class TraceShapesGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<TraceableShape> pCurrentShape;
    std::vector<Ref<Image>> pResultShapes;
    Ref<Group> pReference;
    /// What the last finished shape uncovered.
    Ref<Group> pHiddenLayer;
    bool pEditingMode = false;

private:
    void nextIteration() override;

    void nextShape();
    void showHint();
    void shapeCallback(const TraceEvent& event);
    void completeShape();
    void createResult(const Xml& shape);
    void uncover(const Xml& hiddenItems);
    void winRound(std::optional<std::string> voice);
    /// Locks a round none of whose shapes could be read: nothing was traced, so nothing is paid.
    void refuseRound();
    /// Moves on in the sequence, and gives whether there is a shape left.
    bool advance() { return ++pShapeIndex <= pShapes.size(); }

    /// This round's, and the number from 1 of the one being traced.
    std::vector<Xml> pShapes;
    std::size_t pShapeIndex = 1;
    int pShapesTraced = 0;
};

}  // namespace lumka
