// Noughts and crosses on a blackboard, against Lumka. A draw starts the game again.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/tictactoerules.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace lumka {

// Cells are numbers from 0 to 8, and pBoard is indexed with them directly, so a Cell passed to
// these methods must stay below nine.
class TicTacToeGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    struct CellView {
        Ref<Node> area;
        Ref<Image> counter;
    };

    // The empty braces set each cell to Mark::None, because None is the enumerator with value
    // zero. The game therefore starts from a free board.
    tictactoe::Board pBoard{};
    std::vector<CellView> pCells;
    tictactoe::Mark pTurn = tictactoe::Mark::User;
    Ref<Group> pDefeatScreen;

private:
    void nextIteration() override;

    void buildDefeatScreen();
    Ref<SpineObject> addLumka(const std::string& name, Vec2 position, const std::string& animation);
    void buildBoard(const Xml& element);

    Ref<Image> putMark(tictactoe::Cell cell, tictactoe::Mark mark);
    void onTapSquare(tictactoe::Cell cell);
    void computersTurn();
    void showLumkaDrawing(bool drawing);

    void checkEndGame();
    void playEndGameAnimation(const tictactoe::Triple& line);
    void defeatAnimation1();

    Ref<Group> pBoardGroup;
    Ref<SpineObject> pLumkaBack;
    Ref<SpineObject> pLumkaFront;
    Ref<SimpleText> pDefeatText;
    std::string pDrawnText;
    // In chooseCell an accuracy of 0 skips both the search for a win and the search for a threat,
    // which leaves a random free cell.
    int pComputerAccuracy = 0;
};

}  // namespace lumka
