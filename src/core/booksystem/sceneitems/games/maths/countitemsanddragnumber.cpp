/*
 * Runs rounds in which numerals are dragged onto rows of pictures and the whole board is judged at
 * once. A round draws distinct counts, lays one row and one drop slot for each, and deals one
 * numeral tile per row to a shuffled waiting place. Counts, rows, slots and tiles share one index,
 * so a tile is right when the slot it sits in has the tile's own `pId`. Dragging only moves tiles
 * and keeps the `isFree` flags in step; `checkResult` compares indices, sends wrong tiles home and
 * leaves right ones in place. `pGameFinished` gates both dragging and checking.
 */
#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"

#include "core/booksystem/sceneitems/image.h"
#include "core/libs/nearest.h"
#include "core/libs/particledesigner.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

constexpr int kDefaultRows = 3;
constexpr Vec2 kRowsCentre{666, 240};
constexpr float kRowGap = 5;
constexpr float kPictureGap = 20;
constexpr float kSnapReach = 100;

constexpr Millis kSnapTime = 100ms;
constexpr Millis kReturnTime = 400ms;
// Longer than `kReturnTime`, so wrong tiles have flown home before the retry callback lets them be
// dragged again.
constexpr Millis kRetryDelay = 500ms;
constexpr Millis kPopInterval = 150ms;

/// Different numbers from 0 to `max`, one for each row.
std::vector<int> drawCounts(int rows, int max) {
    // The shuffled table counts from 1, so one is taken off each number to make 0 possible. With
    // `max` 5 and three rows, a table of 4, 1, 6, 2, 5, 3 is cut to 4, 1, 6 and gives 3, 0, 5.
    // `rows` may not exceed `max + 1`, or `resize` would pad with zeros that turn into -1.
    std::vector<int> counts = unsortedTable(max + 1);
    counts.resize(static_cast<std::size_t>(rows));
    for (int& count : counts) --count;
    return counts;
}

// Drops any tween still running, such as the lift, so that it can't pull against this one, and
// undoes the lift's larger scale and lower alpha.
void settle(Node& tile, Vec2 place, Millis time) {
    tile.cancelTweens();
    tile.to({.position = place, .scale = 1, .alpha = 1}, {.time = time, .ease = easing::outQuad});
}

}  // namespace

Ref<Group> CountItemsAndDragNumber::build(const ItemSource& source) {
    beforeBuild(source);
    // Until there are tiles, a check would find none of them wrong.
    pGameFinished = true;
    pObjects = {pItemXML.child("objects").children("item"), Shuffle::Once};
    pXMLRow = pItemXML.child("resultbg");
    pXMLNumbers = pItemXML.child("numbers").children("item");
    pXMLWaitingPlaces = pItemXML.child("initialpositions").children("pos");
    return pDisplayGroup;
}

void CountItemsAndDragNumber::customStartGame() {
    clearRound();
    GameAbstract::customStartGame();
}

void CountItemsAndDragNumber::nextIteration() {
    beforeNextIteration();
    clearRound();
    const int max = pCurrentPuzzle.integer("max", -1);
    const int rows = pCurrentPuzzle.integer("numcolumns", kDefaultRows);
    // Counts differ, so three rows need a `max` of 2 or more. Numerals are indexed by count,
    // starting at 0, so a `max` of 9 needs ten of them. A puzzle without `max` gets -1 and is
    // refused here too.
    if (pObjects.empty() || rows < 1 || rows - 1 > max || max >= std::ssize(pXMLNumbers) ||
        rows > std::ssize(pXMLWaitingPlaces)) {
        print("The counting game needs things to count, and a different numeral and a waiting place for each row");
        return;
    }
    const std::vector<int> counts = drawCounts(rows, max);
    layRows(counts);
    dealTiles(counts);
    pGameFinished = false;
}

// Tiles hang directly on the game group and must be destroyed one by one; the rows all go with
// `pPiecesGroup`.
void CountItemsAndDragNumber::clearRound() {
    for (const Tile& tile : pNumbers) tile.node.destroy();
    pPiecesGroup.destroy();
    pNumbers.clear();
    pPuzzlePieces.clear();
    pSolutionPositions.clear();
}

void CountItemsAndDragNumber::layRows(const std::vector<int>& counts) {
    pPiecesGroup = pGameGroup->addAt<Group>(kRowsCentre + pXMLRow.position());
    pPiecesGroup->anchorChildren = true;
    for (const int count : counts) addRow(count);
    const Vec2 slot{pXMLRow.number("solutionoffsetx", 0), pXMLRow.number("solutionoffsety", 0)};
    // Slots are measured only when every row is in, because a group that anchors its children can
    // shift them as it grows. The position goes from the row through content coordinates to the
    // game group, where the tiles live.
    for (const Ref<Group>& row : pPuzzlePieces)
        pSolutionPositions.push_back({pGameGroup->contentToLocal(row->localToContent(slot))});
}

void CountItemsAndDragNumber::addRow(int count) {
    const auto row = pPiecesGroup->add<Group>();
    const float width = addPicture(*row, pXMLRow)->size().width;

    // Holds the pictures so that they can be scaled as one. It is anchored at its left middle, and
    // the offset counts from the left edge of the row's picture: with a width of 600 and an offset
    // of 40, it starts at x = -260.
    Group& block = *row->add<Group>();
    block.anchorChildren = true;
    block.anchor = {0, 0.5f};
    block.setPosition({pXMLRow.number("objectsoffsetx", 0) - width / 2, pXMLRow.number("objectsoffsety", 0)});
    const Xml kind = pObjects.next();
    for (int index = 0; index < count; ++index) {
        const auto picture = addPicture(block, kind);
        picture->x = static_cast<float>(index) * (picture->size().width + kPictureGap);
    }
    // A count of 0 leaves the block empty, and its zero size must not become a divisor. Otherwise
    // the smaller ratio wins, so the block fits both ways: 200 by 100 in an area of 100 by 500
    // gives min(0.5, 5) = 0.5.
    if (const Size size = block.size(); size.width > 0 && size.height > 0) {
        block.setScale(std::min(pXMLRow.number("objectsareax", 100) / size.width,
                                pXMLRow.number("objectsareay", 500) / size.height));
    }

    // `pPuzzlePieces` doesn't hold this row yet, so its size is the row's index.
    row->y = (row->size().height + kRowGap) * static_cast<float>(pPuzzlePieces.size());
    pPuzzlePieces.push_back(row);
}

void CountItemsAndDragNumber::dealTiles(const std::vector<int>& counts) {
    // Only the waiting places are shuffled; the tiles themselves are made in row order, which
    // keeps `pNumbers[i]` the answer to row i.
    for (const int place : unsortedTable(static_cast<int>(counts.size()))) {
        const std::size_t row = pNumbers.size();
        const Xml& waiting = pXMLWaitingPlaces[static_cast<std::size_t>(place - 1)];
        const auto node = addPicture(*pGameGroup, pXMLNumbers[static_cast<std::size_t>(counts[row])]);
        node->setPosition({waiting.number("x", 0), waiting.number("y", 0)});
        // Captures the index, not a reference, since `pNumbers` may reallocate while the loop is
        // still adding tiles.
        node->onTouch([this, row](const Touch& touch) { return onTouchNumber(pNumbers[row], touch); });
        pNumbers.push_back({.node = node, .waitingPlace = node->position(), .pId = row});
    }
}

Ref<Group> CountItemsAndDragNumber::addPicture(Group& parent, const Xml& element) {
    return buildItem<ImageItem>(parent, {"", element, pResourcePath, pBasePath})->pDisplayGroup;
}

bool CountItemsAndDragNumber::onTouchNumber(Tile& tile, const Touch& touch) {
    const DragStep step = tile.drag.carry(*tile.node, touch, !pGameFinished);
    if (step == DragStep::Grabbed) liftTile(tile);
    if (step == DragStep::Dropped) dropTile(tile);
    return true;
}

void CountItemsAndDragNumber::liftTile(Tile& tile) {
    // The slot is freed at the grab, so the tile can be put back on the same slot or another tile
    // can take it.
    leaveSlot(tile);
    tile.node->to({.scale = 1.2f, .alpha = 0.7f}, {.time = kSnapTime});
}

void CountItemsAndDragNumber::dropTile(Tile& tile) {
    // Taken slots count too: a tile dropped on one goes back rather than to its neighbour.
    Slot* const slot = nearestFreeSlot(pSolutionPositions, tile.node->position(), kSnapReach,
                                       [](const Slot& candidate) { return candidate.position; });
    if (!slot || !slot->isFree) {
        sendBack(tile);
        return;
    }
    slot->isFree = false;
    // `slot` points into the vector's storage, so subtracting its start gives the index.
    tile.pCurrentSolutionPosition = static_cast<std::size_t>(slot - pSolutionPositions.data());
    settle(*tile.node, slot->position, kSnapTime);
    playSound("snap");
}

void CountItemsAndDragNumber::leaveSlot(Tile& tile) {
    if (tile.pCurrentSolutionPosition) pSolutionPositions[*tile.pCurrentSolutionPosition].isFree = true;
    tile.pCurrentSolutionPosition.reset();
}

void CountItemsAndDragNumber::sendBack(Tile& tile) {
    leaveSlot(tile);
    // The check comes a moment after its button is released, and may find a tile in the hand.
    tile.node->releaseFocus();
    settle(*tile.node, tile.waitingPlace, kReturnTime);
}

void CountItemsAndDragNumber::checkResult() {
    if (pGameFinished) return;
    bool allRight = true;
    for (Tile& tile : pNumbers) {
        // An empty optional never equals an index, so a tile that was not placed counts as wrong.
        if (tile.pCurrentSolutionPosition == tile.pId) continue;
        sendBack(tile);
        allRight = false;
    }
    if (!allRight) {
        badAnswer([this] { pGameFinished = false; }, kRetryDelay);
        return;
    }
    endIterationAnimation();
    goodAnswer();
}

void CountItemsAndDragNumber::endIterationAnimation() {
    for (Millis delay = 0ms; const Tile& tile : pNumbers) {
        // The delay grows before it is used, so the tiles pop at 150 ms, 300 ms, 450 ms and so on,
        // from the top row down.
        tile.node->after(delay += kPopInterval, [this, node = tile.node] {
            node->setScale(node->xScale * 0.6f);
            node->to({.scale = 1}, {.time = 1000ms, .ease = easing::outElastic});
            burstStars(*pGameGroup, node->position());
            node->toFront();
        });
    }
}

}  // namespace lumka
