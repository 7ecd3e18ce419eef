// The maze with arrows: the child leads a little animal between the walls to the thing waiting at the exit.
#pragma once

#include "core/booksystem/sceneitems/games/direction/steeredmaze.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class MazeWithArrows : public SteeredMaze {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pObject;

private:
    void nextIteration() override;
    Size pitch() const override { return pItemXML.child("walls").size().value_or(Size{}); }
    void move(Side direction) override;
    bool hasArrived() const override { return pWalkerPlace == pMaze.pPath.back(); }
    void celebrate() override;

    void paintMaze();
    void paintSeparator(MazePlace place, Side side, const std::string& closed, const std::string& open);
    Ref<Image> paint(const Xml& element, Vec2 position);

    ShuffledCycle<Xml> pXMLObjCharacterPairs;
};

}  // namespace lumka
