/*
 * Both kinds of move are a pair of cells, turned into screen points and joined by a drag.
 */
#include "drive/players/matchthree.h"

namespace drive {

using namespace lumka;

// Needs a current game with a board, which a move checks for first.
GemMove MatchThreePlayer::uselessSwap() {
    const GemKinds& puzzle = AppSimulation::current<MatchThreeGame>()->pBoardGroup->puzzle();
    for (GemMove move{{1, 1}, {1, 2}};; ++move.from.row, ++move.to.row) {
        // The swap is tried on a copy, so the game's own board stays as it is.
        GemKinds trial = puzzle;
        std::swap(trial[move.from], trial[move.to]);
        if (getExplosionGroups(trial).empty()) return move;
    }
}

bool MatchThreePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<MatchThreeGame>();
    if (!game || game->pGameFinished || game->pAnimating) return false;
    const auto at = [&](GemCell cell) { return game->pBoardGroup->localToContent(game->pBoardGroup->pointOf(cell)); };
    // Only the right move can be missing here, when the board has no solution.
    const auto swap = rightly ? findAnySolution(game->pBoardGroup->puzzle()) : uselessSwap();
    if (!swap) return false;
    app.drag(at(swap->from), at(swap->to), 2);
    return true;
}

}  // namespace drive
