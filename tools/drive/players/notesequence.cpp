/*
 * A right move plays the first `pIndex` notes in one call, while a mistake is a single tap.
 */
#include "drive/players/notesequence.h"

namespace drive {

using namespace lumka;

bool NoteSequencePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<NoteSequenceGame>();
    if (!game || game->pPlaying || game->pGameFinished || game->pButtons.empty()) return false;
    const auto& sequence = game->pSequence;
    if (!rightly) {
        // With 4 buttons and a first note of 3, this is (3 + 1) % 4 = 0.
        app.tap(*game->pButtons[(sequence.front() + 1) % game->pButtons.size()]);
        return true;
    }
    // Each tap takes a frame, in which the game may move on.
    const std::vector<std::size_t> part(sequence.begin(), sequence.begin() + std::min(game->pIndex, sequence.size()));
    // Runs over a copy, as the game's sequence may change between taps.
    for (const std::size_t button : part) {
        if (!game || game->pPlaying || game->pGameFinished) break;
        app.tap(*game->pButtons[button]);
    }
    return true;
}

}  // namespace drive
