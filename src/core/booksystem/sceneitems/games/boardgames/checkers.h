// Draughts: the child plays white, and the computer answers with any move that is allowed.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/checkersrules.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "platform/display/shapes.h"

namespace lumka {

class CheckersGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    struct CounterView {
        Ref<Group> group;
        Ref<Image> pCrown;
    };

    std::map<checkers::Square, Ref<Rect>> pBoard;
    checkers::Position pPosition;
    std::map<checkers::Square, CounterView> pCounters;
    checkers::Player pTurn = checkers::Player::Black;
    /// Empty while a counter is moving.
    checkers::PlayableSquares pPlayableSquares;

private:
    void nextIteration() override;

    void buildBoard(const Xml& element);
    void resetBoard();
    void nextTurn();
    void endGame(checkers::Player winner);

    void destroyTouchListeners();
    /// Without a colour, its own.
    void setSquareColor(checkers::Square square, std::optional<Color> color = {});
    void resetBoardColors();
    void clearMarks();
    void highLightPlayableSquares();
    void highlightMove(checkers::Square picked);
    void offer(checkers::Square square, Color color, Callback onTap);

    void moveCounter(checkers::Square from, std::vector<checkers::Step> steps);
    void fadeTakenCounter(checkers::Square square, Millis delay);
    void finishMove(checkers::Square square);

    Ref<Group> pBoardGroup;
    Scope pTouchListeners{*this};
};

}  // namespace lumka
