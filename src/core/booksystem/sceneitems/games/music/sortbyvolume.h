// Sorting by volume: pieces that look alike play one sound at different loudnesses, and the child puts them in order.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"

namespace lumka {

class SortByVolumeGame : public GameAbstract {
public:
    static constexpr int kChannel = 10;

    Ref<Group> build(const ItemSource& source) override;

    struct Piece {
        Ref<Group> group;
        /// The centre of its own slot.
        Vec2 solution;
        Vec2 original;
        float pVolume = 1;
        /// The piece in whose slot it sits.
        const Piece* pPlacedInto = nullptr;
        Drag drag;
    };

    /// The loudest first.
    std::vector<Piece> pPuzzlePieces;
    /// The markers of this round's slots, in the order of the pieces.
    std::vector<Ref<Image>> pEndPositions;
    /// Which way the loudness goes.
    Ref<Image> pSortDirection;

private:
    void nextIteration() override;
    void checkResult() override;
    void onDestroy() override;

    void createPuzzlePieces(const Xml& pieces);
    float initScale() const { return pCurrentPuzzle.number("initscale", 1); }
    bool onPieceTouchWithCheck(Piece& piece, const Touch& touch);
    void onGrab(Piece& piece);
    void onDrop(Piece& piece);
    void sendHome(Piece& piece);

    std::vector<Vec2> pPositions;
    /// Holds the round's pieces and slot markers.
    Ref<Group> pRound;
    SoundPtr pSoundHandler;
};

}  // namespace lumka
