// The maze with example: the child walks a character along a path of marks, which it gathers on the way.
#pragma once

#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/games/direction/steeredmaze.h"

namespace lumka {

class MazeWithExample : public SteeredMaze {
public:
    struct PathCell {
        MazePlace place;
        Ref<Image> pReference;
        bool pUsed = false;
    };

    std::vector<PathCell> pPathCells;
    Ref<AnimationItem> pCharacterAnimation;

private:
    void nextIteration() override;
    Size pitch() const override;
    void move(Side direction) override;
    bool hasArrived() const override { return pWalkerPlace.column == pMaze.size().columns; }
    void celebrate() override;
    void onArrowTouched() override;

    void createCharacters();
    void paintMaze();
    bool isOpen(Side direction) const;
};

}  // namespace lumka
