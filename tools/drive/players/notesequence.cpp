#include "drive/players/notesequence.h"

namespace drive {

using namespace lumka;

bool NoteSequencePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<NoteSequenceGame>();
    if (!game || game->pPlaying || game->pGameFinished || game->pButtons.empty()) return false;
    const auto& sequence = game->pSequence;
    if (!rightly) {
        app.tap(*game->pButtons[(sequence.front() + 1) % game->pButtons.size()]);
        return true;
    }
    for (std::size_t note = 0; note < game->pIndex && note < sequence.size(); ++note)
        app.tap(*game->pButtons[sequence[note]]);
    return true;
}

}  // namespace drive
