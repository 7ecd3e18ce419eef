/*
 * Shows an addition in pictures of digits and deals cards with different numbers of things on
 * them; the child taps the card that holds as many as the sum. Each round picks its level, creates
 * the sum, shows it and hands its result to dealCards. The right card is the first one built, and
 * pSolutionItems, emptied beforehand, is how addCard recognises it. A wrong tap leaves the round
 * open, while the right one brings stars, coins and the good answer.
 */
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.h"

#include <array>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 15;

/// The largest sum of each round.
constexpr std::array kMaxValues{5, 5, 5, 7, 7, 7, 10, 10, 10};
constexpr int kSmallestCount = 2;
constexpr int kDefaultLargestCount = 10;

constexpr Size kDigitSize{230, 145};
constexpr Size kSignSize{159, 118};
constexpr float kDigitOffset = 140;

constexpr float kGap = 15;
/// Widens the square of nine towards the shape of a card.
constexpr float kGapOfNine = 45;
constexpr float kCardMargin = 25;

// Up to 3 things make a single row, and so do 4. From there 5 gives rows of 3 and 2, 7 gives 4 and
// 3, 9 gives three rows of 3, and 10 gives 4, 4 and 2.
int picturesPerRow(int count) {
    if (count <= 3) return count;
    return count == 5 || count == 6 || count == 9 ? 3 : 4;
}

/// Where a picture lies in a block of centred rows, which is itself centred on the origin.
Vec2 placeInBlock(int index, int count, Size picture) {
    const int perRow = picturesPerRow(count);
    const int row = index / perRow;
    // Gives steps from the middle, in halves if the number of places is even. For the fourth of 5
    // pictures, index 3, the row is 1 and the place 0 of 2: half a step left and half a step down.
    const auto fromMiddle = [](int place, int places) { return static_cast<float>(2 * place - places + 1) / 2; };
    return {fromMiddle(index % perRow, std::min(perRow, count - row * perRow)) *
                (picture.width + (count == 9 ? kGapOfNine : kGap)),
            fromMiddle(row, (count + perRow - 1) / perRow) * (picture.height + kGap)};
}

float scaleToFit(Size block, Size card) {
    // Compares proportions to find the side that limits the size. A block of 400 by 200 on a card
    // of 225 by 225 is limited by its width: (225 - 25) / 400 = 0.5, which makes it 200 by 100.
    const bool isCardWider = card.width / card.height > block.width / block.height;
    return isCardWider ? (card.height - kCardMargin) / block.height : (card.width - kCardMargin) / block.width;
}

}  // namespace

Ref<Group> AdditionAndItemsCount::build(const ItemSource& source) {
    beforeBuild(source);
    pGameModule = "additionanditemscount";
    for (const Xml& slot : pItemXML.child("statementpositions").children("position"))
        pStatementPositions.push_back({slot.number("x", 0), slot.number("y", 0)});
    // dealCards drops surplus places from the end of this list, so after the reversal the places
    // listed first in the XML are the ones left empty.
    std::ranges::reverse(pStatementPositions);
    pXMLCountableItems = pItemXML.child("countableitems").children("item");
    for (const int maxValue : kMaxValues) pLevelData.push_back({{OperationType::Addition}, maxValue});
    return pDisplayGroup;
}

void AdditionAndItemsCount::nextIteration() {
    beforeNextIteration();
    pGameFinished = false;
    resetDisplayObjectsTable(pSolutionItems);
    pTextItem.destroy();

    // Round 1 takes entry 0, and from round 9 on the last entry is repeated. The round must be at
    // least 1, as 0 would wrap around to a huge index.
    const LevelData& level = pLevelData[std::min(static_cast<std::size_t>(pIteration), pLevelData.size()) - 1];
    const Operation sum =
        createComplexOperation(level.operationTypes, {ResultType::Value}, level.maxValue, pOldOperations, rng());
    showOperation(sum);
    dealCards(sum.c);
}

void AdditionAndItemsCount::showOperation(const Operation& operation) {
    const auto file = [this](const std::string& name) { return resource("addition/" + name + ".png"); };
    pTextItem = pGameGroup->addAt<Group>(pItemXML.child("solutiontext").position());
    pTextItem->addAt<Image>({-kDigitOffset, 0}, file(std::to_string(operation.a)), kDigitSize);
    pTextItem->add<Image>(file(operation.type == OperationType::Addition ? "plus" : "minus"), kSignSize);
    pTextItem->addAt<Image>({kDigitOffset, 0}, file(std::to_string(operation.b)), kDigitSize);
}

void AdditionAndItemsCount::dealCards(int result) {
    if (pXMLCountableItems.empty()) return;
    std::vector<int> counts;
    for (int count = kSmallestCount; count <= pCurrentPuzzle.integer("max", kDefaultLargestCount); ++count) {
        // The sum is left out of the wrong counts, so that no second card is right.
        if (count != result) counts.push_back(count);
    }
    counts = unsortTable(counts);
    // The sum goes in front after the shuffle, so it gets a card however few places there are.
    // With three places the cards are the sum and two wrong counts.
    counts.insert(counts.begin(), result);

    std::vector<Vec2> slots = pStatementPositions;
    slots.resize(std::min(slots.size(), counts.size()));
    // Shuffled after the cut, so the right card can land in any place still in use.
    slots = unsortTable(slots);
    pXMLCountableItems = unsortTable(pXMLCountableItems);
    // Things are reused when there are fewer of them than cards: with 2 things, the third card
    // shows the first again.
    for (std::size_t i = 0; i < slots.size(); ++i)
        addCard(counts[i], pXMLCountableItems[i % pXMLCountableItems.size()], slots[i]);
}

void AdditionAndItemsCount::addCard(int count, const Xml& thing, Vec2 slot) {
    const auto card = pGameGroup->addAt<Group>(slot);
    const auto background = addPicture(*card, pCurrentPuzzle.child("base"));
    const auto block = card->add<Group>();
    for (int index = 0; index < count; ++index) {
        const auto picture = addPicture(*block, thing);
        picture->setPosition(placeInBlock(index, count, picture->size()));
    }
    // The block can be measured only when all its pictures are in place.
    block->setScale(scaleToFit(block->size(), background->size()));
    // isSolution is fixed here, before the card joins pSolutionItems, and so is true for the first
    // card alone.
    card->onTouch([this, card, isSolution = pSolutionItems.empty()](const Touch&) {
        onTapSolution(*card, isSolution);
        return true;
    });
    pSolutionItems.push_back(card);
}

Ref<Group> AdditionAndItemsCount::addPicture(Group& parent, const Xml& element) const {
    return buildItem<ImageItem>(parent, {element.name(), element, pResourcePath, pBasePath})->pDisplayGroup;
}

void AdditionAndItemsCount::onTapSolution(Group& card, bool isSolution) {
    if (pGameFinished) return;
    // Ends a bounce still running from an earlier tap, which would pull against the new one.
    card.cancelTweens();
    card.setScale(0.5f);
    card.to({.scale = 1}, {.time = 700ms, .ease = easing::outElastic});
    if (!isSolution) {
        badAnswer([this] { pGameFinished = false; }, 300ms);
        return;
    }
    // The stars are placed inside the game box, the card's parent, so they take its local
    // position; the reward is given the position in content coordinates.
    burstStars(*pGameGroup, card.position());
    reward(kCoinsPerRound, card.contentPosition());
    goodAnswer();
}

}  // namespace lumka
