// The board of match-three on screen: it keeps the gems' pictures in step with the grid of their kinds.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/matchthreerules.h"
#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/display/image.h"

namespace lumka {

/// The first cell's centre is its origin.
class GemBoard : public Group {
public:
    /// Its place, pitch and pictures are those that the game's element gives.
    GemBoard(const SceneItem& game, GemKinds puzzle);

    const GemKinds& puzzle() const { return pPuzzle; }
    Vec2 pointOf(GemCell cell) const;
    Vec2 centreOf(const GemLine& line) const { return lerp(pointOf(line.front()), pointOf(line.back()), 0.5f); }

    void tintSquare(GemCell cell, Color color);
    /// Exchanges two gems at once, and calls `then` when they have slid into their new cells.
    void swap(GemCell first, GemCell second, Callback then);
    void explode(const GemLine& line);
    /// The gems fall into the gaps and random ones drop in. The grid is whole again at once.
    void refill();

    Signal<void(GemCell, const Touch&)> gemTouched;

private:
    struct Gem : Image {
        using Image::Image;
        GemCell pCell;
    };

    Ref<Node> createSquare(GemCell cell);
    Gem& createGem(GemCell cell);
    void createRandomGem(GemCell cell);
    void slideGemInto(GemCell cell, Timing timing);

    const SceneItem& pGame;
    float pSquareSize;
    GemKinds pPuzzle;
    GemGrid<Ref<Gem>> pGems;
    GemGrid<Ref<Node>> pBoardSquares;
};

/// How many kinds of gem the game's element lists.
int gemKindsOf(const Xml& game);

}  // namespace lumka
