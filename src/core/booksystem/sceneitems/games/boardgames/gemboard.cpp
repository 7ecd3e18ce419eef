/*
 * Shows a grid of gem kinds as pictures and animates what happens to them. The kinds in pPuzzle
 * and the pictures in pGems share the same cells and must change together: the grid changes at
 * once, while the pictures slide after it. So a caller can read puzzle() for the new state without
 * waiting for the movement. After explode, refill has to run before the emptied cells are swapped
 * or exploded again, since they hold no picture.
 */
#include "core/booksystem/sceneitems/games/boardgames/gemboard.h"

#include "core/libs/particledesigner.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

constexpr Size kGemSize{87, 105};
constexpr Color kEvenSquare = Color::hex(0xacced8);
constexpr Color kOddSquare = Color::hex(0xf2e6de);
constexpr float kDropFromY = -150;

constexpr Millis kSwapTime = 300ms;
constexpr Millis kFallTime = 800ms;
constexpr Millis kDropTime = 500ms;

}  // namespace

int gemKindsOf(const Xml& game) { return static_cast<int>(game.child("gems").children("gem").size()); }

// The sizes come from the member pPuzzle, which is declared before both grids, because the
// parameter has been moved from by then.
GemBoard::GemBoard(const SceneItem& game, GemKinds puzzle)
    : pGame(game),
      pSquareSize(game.pItemXML.child("board").number("squaresize", 0)),
      pPuzzle(std::move(puzzle)),
      pGems(pPuzzle.rows(), pPuzzle.columns()),
      pBoardSquares(pPuzzle.rows(), pPuzzle.columns()) {
    for (const GemCell cell : pPuzzle.cells()) {
        pBoardSquares[cell] = createSquare(cell);
        pBoardSquares[cell]->alpha = 0;
        createGem(cell);
    }
    // Centred by its cells, not by its children: gems that drop in from above must not shift it.
    setPosition(game.pItemXML.child("board").position() - pointOf({pPuzzle.rows(), pPuzzle.columns()}) / 2);
}

// The column gives x and the row gives y: with squares of 100, row 3 and column 2 give {100, 200}.
Vec2 GemBoard::pointOf(GemCell cell) const {
    return {pSquareSize * static_cast<float>(cell.column - 1), pSquareSize * static_cast<float>(cell.row - 1)};
}

Ref<Node> GemBoard::createSquare(GemCell cell) {
    const Size size{pSquareSize, pSquareSize};
    if (const Xml picture = pGame.pItemXML.child("squarebg"))
        return addAt<Image>(pointOf(cell), pGame.resource(picture.value()), size);
    return addAt<Rect>(pointOf(cell), size, (cell.row + cell.column) % 2 == 0 ? kEvenSquare : kOddSquare);
}

void GemBoard::tintSquare(GemCell cell, Color color) {
    if (const auto picture = pBoardSquares[cell].as<Image>()) picture->tint = color;
    if (const auto plain = pBoardSquares[cell].as<Rect>()) plain->fill = color;
}

GemBoard::Gem& GemBoard::createGem(GemCell cell) {
    const Path file = pGame.resource("matchthree/gem" + std::to_string(pPuzzle[cell]) + ".png");
    Gem& gem = *(pGems[cell] = addAt<Gem>(pointOf(cell), file, kGemSize));
    gem.pCell = cell;
    // The handler reads pCell at the time of the touch, because swaps and falls carry the gem away
    // from the cell it was made in.
    gem.onTouch([this, &gem](const Touch& touch) {
        gemTouched.emit(gem.pCell, touch);
        return true;
    });
    return gem;
}

void GemBoard::createRandomGem(GemCell cell) {
    // The kind must be set before createGem, which picks the picture by it. It is drawn freely and
    // may complete a line, so the caller has to search the grid again.
    pPuzzle[cell] = rng().between(1, gemKindsOf(pGame.pItemXML));
    createGem(cell).y = kDropFromY;
    slideGemInto(cell, {.time = kDropTime, .ease = easing::outBounce});
}

void GemBoard::slideGemInto(GemCell cell, Timing timing) {
    Gem& gem = *pGems[cell];
    gem.pCell = cell;
    gem.toFront();
    // It may still be falling.
    gem.cancelTweens();
    gem.to({.position = pointOf(cell)}, std::move(timing));
}

void GemBoard::swap(GemCell first, GemCell second, Callback then) {
    std::swap(pPuzzle[first], pPuzzle[second]);
    std::swap(pGems[first], pGems[second]);
    for (const GemCell cell : {first, second}) slideGemInto(cell, {.time = kSwapTime, .ease = easing::inOutQuad});
    after(kSwapTime, std::move(then));
}

void GemBoard::explode(const GemLine& line) {
    for (const GemCell cell : line) {
        // A gem where a row and a column cross is in two lines. The first one has destroyed its
        // picture, so the second must pass it over.
        if (pPuzzle[cell] == kNoGem) {
            print("Gem is in two or more groups at " + std::to_string(cell.row) + " " + std::to_string(cell.column));
            continue;
        }
        burstStars(*this, pGems[cell]->position());
        pGems[cell].destroy();
        pPuzzle[cell] = kNoGem;
    }
}

void GemBoard::refill() {
    // letGemsFall has already moved the kinds; this repeats its moves on the pictures. Their order
    // matters: with a gap in row 4, the gem of row 3 goes first and leaves its place to that of
    // row 2.
    for (const auto [from, to] : letGemsFall(pPuzzle)) {
        std::swap(pGems[from], pGems[to]);
        slideGemInto(to, {.time = kFallTime, .ease = easing::outBounce});
    }
    for (int column = 1; column <= pPuzzle.columns(); ++column) {
        for (GemCell cell{pPuzzle.rows(), column}; cell.row >= 1; --cell.row) {
            if (pPuzzle[cell] == kNoGem) createRandomGem(cell);
        }
    }
}

}  // namespace lumka
