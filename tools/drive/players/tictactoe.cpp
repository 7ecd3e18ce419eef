/*
 * Moves only on the user's turn, and works on a copy of the board, so the game's own marks stay
 * untouched.
 */
#include "drive/players/tictactoe.h"

#include "platform/base/random.h"

namespace drive {

using namespace lumka;
using namespace tictactoe;

bool TicTacToePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<TicTacToeGame>();
    if (!game || game->pGameFinished || game->pTurn != Mark::User) return false;
    // Lumka's choice for the other side, with the marks swapped.
    Board swapped = game->pBoard;
    for (Mark& mark : swapped)
        if (mark != Mark::None && rightly) mark = mark == Mark::User ? Mark::Computer : Mark::User;
    // A wrong move passes 0 and the marks unswapped; without a cell to choose, nothing is tapped.
    const auto cell = chooseCell(swapped, rightly ? 100 : 0, rng());
    if (!cell) return false;
    app.tap(*game->pCells[*cell].area);
    return true;
}

}  // namespace drive
