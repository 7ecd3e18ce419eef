// The counting game: each row shows a number of things, and the child drags the matching numeral onto it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class CountItemsAndDragNumber : public GameAbstract {
public:
    /// Where a row's tile is dropped, in the game box.
    struct Slot {
        Vec2 position;
        bool isFree = true;
    };

    struct Tile {
        Ref<Group> node;
        Vec2 waitingPlace;
        /// The index of its own row.
        std::size_t pId = 0;
        /// The index of the slot that it sits in.
        std::optional<std::size_t> pCurrentSolutionPosition;
        Drag drag;
    };

    Ref<Group> build(const ItemSource& source) override;

    // This round's, from the top row down.
    std::vector<Ref<Group>> pPuzzlePieces;
    std::vector<Slot> pSolutionPositions;
    std::vector<Tile> pNumbers;

private:
    void customStartGame() override;
    void nextIteration() override;
    void checkResult() override;

    void clearRound();
    void layRows(const std::vector<int>& counts);
    void addRow(int count);
    void dealTiles(const std::vector<int>& counts);
    Ref<Group> addPicture(Group& parent, const Xml& element);

    bool onTouchNumber(Tile& tile, const Touch& touch);
    void liftTile(Tile& tile);
    void dropTile(Tile& tile);
    void leaveSlot(Tile& tile);
    void sendBack(Tile& tile);
    void endIterationAnimation();

    ShuffledCycle<Xml> pObjects;
    Xml pXMLRow;
    std::vector<Xml> pXMLNumbers;
    std::vector<Xml> pXMLWaitingPlaces;
    Ref<Group> pPiecesGroup;
};

}  // namespace lumka
