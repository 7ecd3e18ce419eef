// Classifying: the child deals a pile of cards into columns, each headed by an example of its kind.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class ClassifyGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    struct Slot {
        Vec2 position;
        std::size_t pGroupId = 0;
    };

    struct Card {
        Ref<Image> image;
        std::size_t pGroupId = 0;
        /// Null while it is on the pile.
        const Slot* pPosition = nullptr;
        Drag drag;
    };

    /// Of all columns, in order.
    std::vector<Slot> pSlots;
    /// The round's cards, the top of the pile first.
    std::vector<Card> pZIndex;

private:
    void nextIteration() override;
    void checkResult() override;

    bool hasEnoughCards() const;
    void dealColumn(std::size_t column);
    Ref<Image> addPicture(const Xml& item, Vec2 position);
    bool onTouchPiece(Card& card, const Touch& touch);
    void onGrab(Card& card);
    void onDrop(Card& card);
    void returnToPile(Card& card);
    /// Shows only the top card of the pile, and gives it.
    const Card* checkZIndex();

    /// For each column, the example's place and then the slots'.
    std::vector<std::vector<Vec2>> pPositions;
    Vec2 pPile;
    ShuffledCycle<Xml> pXMLGroups;
    std::vector<Ref<Image>> pPictures;
};

}  // namespace lumka
