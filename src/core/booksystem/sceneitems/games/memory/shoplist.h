// The shopping game: a list shows for a few seconds, and the child then fills a basket with what was on it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/memory/shoppinglist.h"
#include "core/display/drag.h"
#include "platform/text/text.h"

namespace lumka {

class ShopListGame : public GameAbstract {
public:
    /// How many of one kind are in the basket, and where the board shows it.
    struct Tally {
        int pNumber = 0;
        Ref<Text> pText;
        Ref<Group> pObject;

        void show(int number);
    };

    Ref<Group> build(const ItemSource& source) override;

    /// The shelf's pictures and the board's tallies, both in the order of the kinds.
    std::vector<Ref<Image>> pDraggableObjects;
    std::vector<Tally> pTotalList;
    Ref<Image> pOK;
    Ref<Image> pKO;
    Ref<Image> pBasket;
    ShoppingList pSolution;
    bool pShowingList = true;

private:
    /// Draws the round's list and empties the basket; `nextIteration2` then shows the list.
    void nextIteration() override;
    void nextIteration2();
    void checkResult() override;
    void onTouchPlayButton(const Touch& touch) override;

    void addKind(std::size_t index, float boardTop);
    Ref<Image> addListPicture(Group& parent, std::size_t index, Vec2 position) const;
    TextStyle numberStyle() const;

    void buildUserList(const ShoppingRound& round);
    void startExposition();
    void expositionComplete();

    bool acceptsInput() const { return !pGameFinished && !pShowingList; }
    /// Touches on the shelf picture of a kind: each one that begins there makes a copy under the finger.
    bool onDragObject(std::size_t index, const Touch& touch);
    bool onObjectTouch(Image& copy, Drag& drag, std::size_t index, const Touch& touch);
    void drop(Image& copy, std::size_t index);
    /// A copy that has landed, or come home.
    void destroyItem(Image& copy);
    void countIntoBasket(Tally& tally);
    void hideHint();
    void correctZIndex();
    void resetTotalList();
    bool isSolutionOk() const;

    std::vector<Xml> pXMLObjects;
    Ref<Image> pTable;
    Ref<Group> pUserList;
};

}  // namespace lumka
