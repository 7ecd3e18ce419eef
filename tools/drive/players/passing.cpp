/*
 * Reads from the sequence who is due, and taps that character or the next.
 */
#include "drive/players/passing.h"

namespace drive {

using namespace lumka;

bool PassingPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<PassingGame>();
    if (!game || game->pGameFinished || game->pIndex >= game->pSequence.size() || game->pCharacters.size() < 2)
        return false;
    const int due = game->pSequence[game->pIndex];
    // Players count from 1: of 4, after 3 comes 4, and after 4 comes 4 % 4 + 1 = 1.
    const int tapped = rightly ? due : due % static_cast<int>(game->pCharacters.size()) + 1;
    app.tap(*game->player(tapped).node);
    return true;
}

}  // namespace drive
