/*
 * Shows a game of draughts and passes the turn between the child and the computer. nextTurn() asks
 * the rules for the allowed moves, then either marks them for tapping or picks one at random; both
 * ways lead to moveCounter(), whose last tween calls finishMove() and so the next turn. The state
 * is held twice, as pPosition for the rules and pCounters for the pictures, both keyed by square.
 * They have to change together, or a later lookup by square would fail.
 */
#include "core/booksystem/sceneitems/games/boardgames/checkers.h"

#include <utility>

#include "core/booksystem/itemplacement.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/designspace.h"
#include "platform/base/random.h"

namespace lumka {
namespace {

using checkers::Player;
using checkers::Square;
using checkers::Step;

constexpr int kCoinsForWinning = 150;
constexpr Millis kStepTime = 500ms;

constexpr float kSquareAlpha = 0.7f;
constexpr Color kLightColor{252 / 256.f, 249 / 256.f, 206 / 256.f};
constexpr Color kDarkColor{0.1f, 0.1f, 0.1f};
constexpr Color kPlayableColor{255 / 256.f, 171 / 256.f, 61 / 256.f};
constexpr Color kHighLightColor{0, 144 / 256.f, 227 / 256.f};
constexpr Color kEndMoveColor{60 / 256.f, 160 / 256.f, 55 / 256.f};

}  // namespace

Ref<Group> CheckersGame::build(const ItemSource& source) {
    beforeBuild(source);
    for (const char* avatar : {"useravatar", "computeravatar"})
        newObjectFromXML(pItemXML.child(avatar), pResourcePath, *pGameGroup);
    buildBoard(pItemXML.child("board"));
    // Added after the board, so the frame lies over the edges of the squares.
    pGameGroup->addAt<Image>({718, 498}, resource("checkers/frame.png"), Size{748, 777});
    return pDisplayGroup;
}

void CheckersGame::buildBoard(const Xml& element) {
    const float cell = element.number("cellsize", 300);
    const Vec2 centre{element.number("left", 300), element.number("top", 300)};
    // The element gives the centre of the board, while the group's origin is the centre of its
    // first square. With kSide 8 and cells of 90, that is 90 * 7 / 2 = 315 up and to the left.
    pBoardGroup = pGameGroup->addAt<Group>(centre - Vec2{cell, cell} * (checkers::kSide - 1) / 2);
    for (int row = 1; row <= checkers::kSide; ++row) {
        for (int column = 1; column <= checkers::kSide; ++column) {
            const Vec2 point = Vec2{static_cast<float>(column - 1), static_cast<float>(row - 1)} * cell;
            (pBoard[{row, column}] = pBoardGroup->addAt<Rect>(point, Size{cell, cell}))->alpha = kSquareAlpha;
        }
    }
    clearMarks();
}

void CheckersGame::nextIteration() {
    resetBoard();
    // nextTurn() swaps sides before anything else, so Black here lets White begin.
    pTurn = Player::Black;
    beforeNextIteration();
    nextTurn();
}

void CheckersGame::resetBoard() {
    for (const auto& [square, view] : std::exchange(pCounters, {})) view.group.destroy();
    pPosition = checkers::openingPosition();
    for (const auto& [square, counter] : pPosition) {
        const bool white = counter.pColor == Player::White;
        const auto group = pBoardGroup->addAt<Group>(pBoard.at(square)->position());
        const auto disc =
            newImageFromXML(pItemXML.child(white ? "whitecounter" : "blackcounter"), pResourcePath, *group);
        // Every counter carries a hidden crown from the start, and finishMove() only has to show
        // it.
        const auto crown = group->add<Image>(resource("checkers/crown.png"), disc->size());
        crown->tint = white ? kBlack : kWhite;
        crown->isVisible = false;
        pCounters[square] = {group, crown};
    }
}

void CheckersGame::nextTurn() {
    pTurn = opponentOf(pTurn);
    pPlayableSquares = getPlayableSquares(pPosition, pTurn);
    // A side with no allowed move loses, whether its counters are all taken or merely blocked.
    if (pPlayableSquares.empty()) {
        endGame(opponentOf(pTurn));
    } else if (pTurn == Player::White) {
        highLightPlayableSquares();
    } else {
        // Picks a counter first and then one of its moves, so a counter with many moves is not
        // favoured for that.
        const auto& [from, options] = rng().pick(pPlayableSquares);
        moveCounter(from, rng().pick(options).moves);
    }
}

void CheckersGame::endGame(Player winner) {
    if (winner == Player::White) reward(kCoinsForWinning, contentCentre());
    pTimer = after(2000ms, [this] { dispatchGameCompleted({pCoins}); });
}

void CheckersGame::destroyTouchListeners() { pTouchListeners.reset(); }

void CheckersGame::setSquareColor(Square square, std::optional<Color> color) {
    pBoard.at(square)->fill = color.value_or(square.isDark() ? kDarkColor : kLightColor);
}

void CheckersGame::resetBoardColors() {
    for (const auto& entry : pBoard) setSquareColor(entry.first);
}

void CheckersGame::clearMarks() {
    destroyTouchListeners();
    resetBoardColors();
}

void CheckersGame::highLightPlayableSquares() {
    clearMarks();
    for (const auto& entry : pPlayableSquares)
        offer(entry.first, kPlayableColor, [this, square = entry.first] { highlightMove(square); });
}

// Marks the moves of one counter. The other playable counters are offered again too, so the child
// can still change her choice.
void CheckersGame::highlightMove(Square picked) {
    playSound("snap");
    highLightPlayableSquares();
    setSquareColor(picked, kHighLightColor);
    for (const checkers::Option& option : pPlayableSquares.at(picked)) {
        std::vector<Step> way;
        for (const Step& step : option.moves) {
            way.push_back(step);
            if (step.mayEnd) {
                // Each square where the move may end gets its own copy of the way so far: a queen
                // sliding over three free squares offers ways of one, two and three steps.
                offer(step.square, kEndMoveColor, [this, picked, way] { moveCounter(picked, way); });
            } else if (Color& fill = pBoard.at(step.square)->fill; fill != kEndMoveColor) {
                fill = kHighLightColor;
            }
        }
    }
}

void CheckersGame::offer(Square square, Color color, Callback onTap) {
    setSquareColor(square, color);
    pBoard.at(square)->tapped.connect(pTouchListeners, [action = std::move(onTap)](const Tap&) {
        action();
        return true;
    });
}

// Both arguments are copies, because clearing the listeners and pPlayableSquares below destroys
// what the caller may have taken them from.
void CheckersGame::moveCounter(Square from, std::vector<Step> steps) {
    if (pTurn == Player::White) playSound("snap");
    clearMarks();
    pPlayableSquares.clear();
    // The position jumps to its final state at once, while the pictures follow over the next
    // tweens.
    play(pPosition, from, steps);

    const CounterView mover = pCounters.extract(from).mapped();
    const Square to = steps.back().square;
    mover.group->toFront();
    // Each step waits for the one before. A single capture slides onto the victim from 0 to 500
    // ms, starts its fade at 250, slides on to the landing square until 1000 and then finishes.
    for (Millis delay = 0ms; const Step& step : steps) {
        Timing timing{.time = kStepTime, .delay = delay, .ease = easing::inOutQuad};
        if (&step == &steps.back()) timing.onComplete = [this, to] { finishMove(to); };
        mover.group->to({.position = pBoard.at(step.square)->position()}, timing);
        // The squares of a move are either free or hold a counter being taken, so any counter
        // found here is a victim.
        if (pCounters.contains(step.square)) fadeTakenCounter(step.square, delay + kStepTime / 2);
        delay += kStepTime;
    }
    // Must follow the loop: stored earlier, the mover would be found on its own last square and
    // faded as taken.
    pCounters[to] = mover;
}

void CheckersGame::fadeTakenCounter(Square square, Millis delay) {
    // Leaves the map at once, though it stays on screen until the fade is over.
    const Ref<Group> taken = pCounters.extract(square).mapped().group;
    taken->to({.alpha = 0}, {.time = 100ms,
                             .delay = delay,
                             .onStart = [this] { playSound("eatcounter"); },
                             .onComplete = [taken] { taken.destroy(); }});
}

void CheckersGame::finishMove(Square square) {
    Image& crown = *pCounters.at(square).pCrown;
    // play() has already made it a queen; the crown waits for the slide to end. The second test
    // keeps the sound from repeating on a queen's later moves.
    if (pPosition.at(square).pType == checkers::Rank::Queen && !crown.isVisible) {
        crown.isVisible = true;
        playSound("queenconversion");
    }
    nextTurn();
}

}  // namespace lumka
