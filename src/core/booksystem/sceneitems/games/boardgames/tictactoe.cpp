/*
 * Plays tic-tac-toe between the child and the computer, whose moves are drawn by an animated
 * figure. A tap puts down the child's mark and, after a pause, computersTurn answers; checkEndGame
 * follows both. pTurn and pGameFinished decide whether a tap counts. pBoard holds the marks for
 * the rules and pCells the matching pictures, and putMark changes both. A line ends the game with
 * a report, while a full board without one starts the level again.
 */
#include "core/booksystem/sceneitems/games/boardgames/tictactoe.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/instructions/tap.h"
#include "platform/base/diagnostics.h"
#include "platform/display/shapes.h"

namespace lumka {
namespace {

using tictactoe::Cell;
using tictactoe::Mark;

constexpr int kCoinsForWinning = 150;
/// Where her chalk is before she reaches for a cell.
constexpr Vec2 kLumkaBackHome{800, 550};
constexpr Millis kWalkTime = 300ms;
constexpr Millis kEndTime = 3000ms;

void say(const std::string& file) { gSoundManager->directPlayVoiceOff(file, "books/night/speech/"); }

}  // namespace

Ref<Group> TicTacToeGame::build(const ItemSource& source) {
    beforeBuild(source);
    buildDefeatScreen();
    pLumkaBack = addLumka("lumkaback", kLumkaBackHome, "paint");
    pLumkaFront = addLumka("lumkashoplist", {1050, 1150}, "idle");
    // Both figures are used without a check from here on, so the build gives up if either could
    // not be made.
    if (!pLumkaBack || !pLumkaFront) return {};
    pLumkaBack->setScale(0.19f);
    showLumkaDrawing(false);
    pInstructions = pGameGroup->addAt<TapHint>({100, 100});
    return pDisplayGroup;
}

void TicTacToeGame::buildDefeatScreen() {
    // It shares the game group's position, so the two use the same coordinates.
    pDefeatScreen = pDisplayGroup->addAt<Group>(pGameGroup->position());
    pDefeatScreen->addAt<Rect>(kDesignCentre, Size{1532, 960}, kBlack.withAlpha(0.8f));
    const Xml text = pItemXML.child("defeattext");
    pDefeatText = buildItem<SimpleText>(*pDefeatScreen, {"defeattext", text, pResourcePath});
    pDefeatText->pDisplayGroup->setPosition(text.position());
    pDefeatScreen->isVisible = false;
    pDrawnText = _->getTranslationFromXML(pItemXML.child("drawtext")).value_or("");
}

Ref<SpineObject> TicTacToeGame::addLumka(const std::string& name, Vec2 position, const std::string& animation) {
    const auto lumka = newSpineObject(
        *pGameGroup, {.skeletonFile = pResourcePath + "tictactoe/" + name + ".json", .position = position});
    if (lumka) lumka->setAnimation(0, animation, true);
    return lumka;
}

void TicTacToeGame::nextIteration() {
    beforeNextIteration();
    // A draw leaves this screen showing when it restarts the level.
    pDefeatScreen->isVisible = false;
    pGameFinished = false;
    pTurn = Mark::User;
    const Xml board = pItemXML.child("board");
    buildBoard(board);
    pComputerAccuracy = pCurrentPuzzle.integer("computeraccuracy", 0);
    // The hint is there until the child's first mark, which destroys it.
    if (pInstructions) {
        pInstructions->setPosition(board.position());
        pInstructions->startAnimation();
    }
}

void TicTacToeGame::buildBoard(const Xml& element) {
    pBoard = {};
    pCells.clear();
    pBoardGroup.destroy();
    const Size size{element.number("cellwidth", 0), element.number("cellheight", 0)};
    const float gap = element.number("offset", 0);
    const Vec2 pitch{size.width + gap, size.height + gap};
    // Moved back by one pitch, so that the cell in the second row and second column lies exactly
    // on the element's position.
    pBoardGroup = pGameGroup->addAt<Group>(element.position() - pitch);
    for (Cell cell = 0; cell < pBoard.size(); ++cell) {
        // Cells are numbered row by row from 0: with three to a side, cell 5 is in the last column
        // of the middle row.
        const Vec2 point{pitch.x * static_cast<float>(cell % tictactoe::kSide),
                         pitch.y * static_cast<float>(cell / tictactoe::kSide)};
        const auto area = pBoardGroup->addAt<Rect>(point, size);
        area->alpha = 0;
        // The area is fully transparent but still has to receive taps.
        area->isHitTestable = true;
        area->onTap([this, cell] { onTapSquare(cell); });
        // The index in pCells must equal the cell's number, as the tap handler and putMark look it
        // up by that.
        pCells.push_back({area, {}});
    }
}

// Expects the mark of a player, since anything other than User gets the computer's picture. The
// picture is returned for the caller to animate.
Ref<Image> TicTacToeGame::putMark(Cell cell, Mark mark) {
    pBoard[cell] = mark;
    const Xml element = pItemXML.child(mark == Mark::User ? "usercounter" : "computercounter");
    const auto counter = pCells[cell].counter = newImageFromXML(element, pResourcePath, *pBoardGroup);
    counter->setPosition(pCells[cell].area->position());
    return counter;
}

void TicTacToeGame::onTapSquare(Cell cell) {
    if (pGameFinished || pTurn != Mark::User || pBoard[cell] != Mark::None) return;
    // The turn passes at once, so that a second tap during the pause before the answer is ignored.
    pTurn = Mark::Computer;
    const auto counter = putMark(cell, Mark::User);
    counter->setScale(0.1f);
    counter->to({.scale = 0.7f}, {.time = 500ms, .ease = easing::outElastic});
    playSound("chalk");
    pTimer.cancel();
    destroyInstructions();
    checkEndGame();
    // When the game is over, checkEndGame has put its own follow-up into pTimer, which must not be
    // replaced.
    if (!pGameFinished) pTimer = after(1500ms, [this] { computersTurn(); });
}

void TicTacToeGame::computersTurn() {
    const auto cell = chooseCell(pBoard, pComputerAccuracy, rng());
    if (!cell) {
        print("Board full");
        return;
    }
    const auto counter = putMark(*cell, Mark::Computer);
    // The mark counts in pBoard from now on, but its picture stays hidden until the chalk reaches
    // the cell.
    counter->isVisible = false;
    const auto draw = [this, counter] {
        counter->isVisible = true;
        playSound("chalk");
    };
    const auto handOver = [this] {
        pTurn = Mark::User;
        showLumkaDrawing(false);
    };
    showLumkaDrawing(true);
    // The board's position is added because her figure is a child of the game group, while the
    // counter is a child of the board.
    pLumkaBack->to({.position = pBoardGroup->position() + counter->position()},
                   {.time = kWalkTime, .ease = easing::outQuad, .onComplete = draw});
    // She arrives after 300 ms, leaves at 900 ms and is home at 1200 ms, which is when the child
    // may tap again. If this mark ended the game, pGameFinished still blocks the taps.
    pLumkaBack->to({.position = kLumkaBackHome},
                   {.time = kWalkTime, .delay = 900ms, .ease = easing::inOutQuad, .onComplete = handOver});
    checkEndGame();
}

void TicTacToeGame::showLumkaDrawing(bool drawing) {
    pLumkaBack->isVisible = drawing;
    pLumkaFront->isVisible = !drawing;
    // buildBoard adds a new board above both figures, so they have to be raised again.
    pLumkaBack->toFront();
    pLumkaFront->toFront();
}

void TicTacToeGame::checkEndGame() {
    const auto line = findLine(pBoard);
    // The line is looked at first, so a last mark that fills the board and completes a line counts
    // as a win, not a draw.
    pGameFinished = line || isFull(pBoard);
    if (line) {
        playEndGameAnimation(*line);
    } else if (pGameFinished) {
        pTimer = after(2000ms, [this] { defeatAnimation1(); });
    }
}

void TicTacToeGame::playEndGameAnimation(const tictactoe::Triple& line) {
    for (const CellView& cell : pCells)
        if (cell.counter) cell.counter->alpha = 0.5f;
    // A cell in the line holds a mark and therefore has a picture, so this needs no check, unlike
    // the loop over the whole board.
    for (const Cell cell : line) pCells[cell].counter->alpha = 1;
    // The marks in a line are alike, so the first one tells who won.
    const bool childWon = pBoard[line.front()] == Mark::User;
    say(childWon ? "tictactoe_1.mp3" : "tictactoe_2.mp3");
    if (childWon) reward(kCoinsForWinning, contentCentre());
    pTimer = after(kEndTime, [this] { dispatchGameCompleted({pCoins}); });
}

// Runs after a draw; a win by the computer goes through playEndGameAnimation instead. It shows the
// drawn text and then starts the same level again, without reporting a result.
void TicTacToeGame::defeatAnimation1() {
    pDefeatText->changeText(pDrawnText);
    say("tictactoe_3.mp3");
    pDefeatScreen->isVisible = true;
    pTimer = after(kEndTime, [this] { startGame(pLevel); });
}

}  // namespace lumka
