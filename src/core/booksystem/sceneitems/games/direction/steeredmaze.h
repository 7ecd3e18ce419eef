// The base of the maze games in which four arrow buttons lead a walker from cell to cell.
#pragma once

#include "core/booksystem/sceneitems/games/direction/mazegenerator.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace lumka {

class SceneLayer;

class SteeredMaze : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    Ref<Group> arrow(Side direction) const;

    Maze pMaze{MazeSize{}};
    Ref<Group> pMazeRepresentation;
    Ref<Node> pWalker;
    MazePlace pWalkerPlace;
    /// The walker is stepping or bumping, and the arrows are ignored.
    bool pAnimating = false;

protected:
    /// Begins a round with a new maze and an empty drawing.
    void beginMaze(MazeWalk walk);
    /// Fits the finished drawing into its box, with the walker in front.
    void placeDrawing();
    /// Moves the walker to a cell and checks the result at once.
    void stepTo(MazePlace place);
    /// The walker goes a share of the way to a cell and comes back.
    void nudgeTowards(MazePlace place, float share);
    Vec2 centreOf(MazePlace place) const;

private:
    /// The distances between cell centres, across and down.
    virtual Size pitch() const = 0;
    virtual void move(Side direction) = 0;
    virtual bool hasArrived() const = 0;
    virtual void celebrate() = 0;
    /// Runs at every phase of a touch on an arrow that is not ignored.
    virtual void onArrowTouched() {}

    void checkResult() override;
    void tryToMoveCharacter(const Touch& touch, Side direction);

    Ref<SceneLayer> pButtons;
};

}  // namespace lumka
