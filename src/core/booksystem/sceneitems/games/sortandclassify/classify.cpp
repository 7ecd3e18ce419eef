/*
 * Deals a round of cards in build's layout, lets the child drag them from a pile into column
 * slots, and judges them all together in checkResult. Each card carries the index of its column
 * and, through pPosition, the slot it lies in; no other record of taken slots is kept. Dragging
 * goes from onTouchPiece to onGrab and onDrop, and checkZIndex then decides which cards show.
 * Cards point into pSlots and touch handlers into pZIndex, so neither vector may grow or be
 * reordered while a round is played.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/classify.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/nearest.h"
#include "core/libs/wallet/wallet.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 20;
constexpr float kSnapReach = 300;
constexpr Millis kReturnTime = 400ms;
/// The hint stands below the check button and reaches up to it.
constexpr Vec2 kCheckHintOffset{-20, 100};
constexpr Vec2 kFingertip{35, -80};

Vec2 pointOf(const Xml& element) { return {element.number("x", 0), element.number("y", 0)}; }

}  // namespace

Ref<Group> ClassifyGame::build(const ItemSource& source) {
    beforeBuild(source);
    pGameModule = "nature.classify";
    pPile = pointOf(pItemXML.child("originalposition"));
    for (const Xml& column : pItemXML.child("positions").children("group")) {
        std::vector<Vec2>& places = pPositions.emplace_back();
        for (const Xml& position : column.children("position")) {
            // A column's first position belongs to the example and makes no slot: three positions
            // give two slots. The group id is the column's index, which is the size less one
            // because the column has just been added.
            if (!places.empty()) pSlots.push_back({pointOf(position), pPositions.size() - 1});
            places.push_back(pointOf(position));
        }
    }
    pXMLGroups = {pItemXML.child("groups").children("group"), Shuffle::Once};
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{.from = {100, 100}, .to = {100, 100}});
    return pDisplayGroup;
}

bool ClassifyGame::hasEnoughCards() const {
    // At least one slot means at least one card, which nextIteration relies on when it
    // dereferences the top of the pile.
    if (pSlots.empty() || pXMLGroups.items().size() < pPositions.size()) return false;
    for (const std::vector<Vec2>& places : pPositions) {
        // The groups come shuffled, so any of them may land on any column and must fill it: a
        // column of four positions asks four items of every group.
        for (const Xml& group : pXMLGroups.items())
            if (places.empty() || group.children("item").size() < places.size()) return false;
    }
    return true;
}

void ClassifyGame::nextIteration() {
    pGameFinished = !pCheckButton || !hasEnoughCards();
    if (pGameFinished)
        return print("The classify game needs a check button, a group for each column and an item for each position");

    beforeNextIteration();
    resetDisplayObjectsTable(pPictures);
    pZIndex.clear();
    for (std::size_t column = 0; column < pPositions.size(); ++column) dealColumn(column);
    // Shuffling comes before the handlers are set, as each handler keeps a reference to its card's
    // place in the vector.
    pZIndex = unsortTable(pZIndex);
    for (Card& card : pZIndex) {
        card.image->onTouch([this, &card](const Touch& touch) { return onTouchPiece(card, touch); });
    }
    const Card& top = *checkZIndex();
    pCheckButton->pDisplayGroup->toFront();

    // In later rounds the drag hint may be gone or a tap hint may stand in its place; the cast
    // then skips this step.
    if (const auto hint = pInstructions.as<DragHint>()) {
        // The hint leads to the first slot of the top card's own column, so following it gives a
        // right answer.
        hint->changePositions(pPile, std::ranges::find(pSlots, top.pGroupId, &Slot::pGroupId)->position);
        hint->startAnimation();
        hint->toFront();
    }
}

void ClassifyGame::dealColumn(std::size_t column) {
    const std::vector<Xml> items = unsortTable(pXMLGroups.next().children("item"));
    addPicture(items.front(), pPositions[column].front());
    // Item 0 is the column's example, so the cards start at 1 and there is one for each slot.
    for (std::size_t i = 1; i < pPositions[column].size(); ++i)
        pZIndex.push_back({addPicture(items[i], pPile), column});
}

Ref<Image> ClassifyGame::addPicture(const Xml& item, Vec2 position) {
    const auto picture = pPictures.emplace_back(newImageFromXML(item, pResourcePath, *pGameGroup));
    picture->setPosition(position);
    return picture;
}

bool ClassifyGame::onTouchPiece(Card& card, const Touch& touch) {
    const DragStep step = card.drag.carry(*card.image, touch, !pGameFinished);
    if (step == DragStep::Grabbed) onGrab(card);
    if (step == DragStep::Dropped) onDrop(card);
    return true;
}

void ClassifyGame::onGrab(Card& card) {
    // Lifting a card frees its slot, so it can be dropped back into the same one.
    card.pPosition = nullptr;
    if (pInstructions) pInstructions->toFront();
}

void ClassifyGame::onDrop(Card& card) {
    destroyInstructions();
    const Slot* slot = nearestFreeSlot(pSlots, card.image->position(), kSnapReach,
                                       [](const Slot& any) { return std::optional{any.position}; });
    // The search offers every slot, taken ones too. A card whose nearest slot is taken therefore
    // goes back to the pile, even with a free one in reach.
    if (slot && std::ranges::count(pZIndex, slot, &Card::pPosition) == 0) {
        card.pPosition = slot;
        card.image->to({.position = slot->position}, {.time = 100ms, .ease = easing::outQuad});
        playSound("snap");
    } else {
        returnToPile(card);
    }
    if (checkZIndex()) return;
    pInstructions = pGameGroup->addAt<TapHint>(pCheckButton->pDisplayGroup->position() + kCheckHintOffset, kFingertip);
    pInstructions->startAnimation();
}

void ClassifyGame::returnToPile(Card& card) {
    card.pPosition = nullptr;
    card.image->to({.position = pPile}, {.time = kReturnTime, .ease = easing::outQuad});
}

const ClassifyGame::Card* ClassifyGame::checkZIndex() {
    const Card* top = nullptr;
    for (const Card& card : pZIndex) {
        // The first card without a slot is the top. With the first card placed and two left, the
        // second shows and the third stays hidden.
        if (!top && !card.pPosition) top = &card;
        card.image->isVisible = card.pPosition || &card == top;
    }
    return top;
}

void ClassifyGame::checkResult() {
    if (pGameFinished) return;
    destroyInstructions();
    bool right = true;
    for (Card& card : pZIndex) {
        // Any slot of the right column will do. A card still on the pile also makes the answer
        // wrong, but has no way back to fly.
        if (card.pPosition && card.pPosition->pGroupId == card.pGroupId) continue;
        right = false;
        if (card.pPosition) returnToPile(card);
    }
    if (right) {
        pCoins += kCoinsPerRound;
        gWallet->addCoins(kCoinsPerRound, contentCentre(), {.burst = true});
        return goodAnswer();
    }
    const auto goOn = [this] {
        pGameFinished = false;
        checkZIndex();
    };
    // The delay matches the flight back, so checkZIndex does not hide the returning cards before
    // they reach the pile.
    badAnswer(goOn, kReturnTime);
}

}  // namespace lumka
