/*
 * Finds the first note not yet played, then steps the frames until it is down at the mark and taps
 * a key.
 */
#include "drive/players/piano.h"

namespace drive {

using namespace lumka;

bool PianoPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<PianoGame>();
    if (!game || game->pGameFinished) return false;
    const auto& notes = game->pPartitureNotes;
    const auto next = std::ranges::find(notes, false, &PianoGame::Note::pPlayed);
    return next != notes.end() && playNote(app, static_cast<std::size_t>(next - notes.begin()), rightly);
}

bool PianoPlayer::playNote(AppSimulation& app, std::size_t index, bool rightKey) {
    const auto game = AppSimulation::current<PianoGame>();
    // The song may end, and its notes go, while the note comes down.
    const auto note = [&] {
        // Looked up anew each time, as a pointer kept across frames could outlive its note.
        return game && index < game->pPartitureNotes.size() ? &game->pPartitureNotes[index] : nullptr;
    };
    // With the mark at 500, a note has come once its y is above 495.
    const auto hasCome = [&] { return !note() || note()->node->y > game->pPartitureMark->y - 5; };
    if (!app.stepUntil(hasCome) || !note()) return false;
    // The wrong key for 3 is 4, and for 8 it is 8 % 8 + 1 = 1.
    app.tap(*game->key(rightKey ? note()->pId : note()->pId % 8 + 1).node);
    return true;
}

}  // namespace drive
