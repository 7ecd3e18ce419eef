/*
 * Shows a sequence of passes and then checks the child's taps against it, with pIndex as the
 * position in both phases. nextShot calls itself through the end of each pass until the sequence
 * is used up, and playerTurn then rewinds to the start. pGameFinished stays true during the
 * showing and is lowered only when the child's turn begins.
 */
#include "core/booksystem/sceneitems/games/memory/rememberedpasses.h"

namespace lumka {
namespace {

constexpr int kShortestSequence = 1;
constexpr const char* kWatchVoice = "sportsequence1.mp3";
constexpr const char* kRepeatVoice = "sportsequence2.mp3";

constexpr Millis kInstructionTime = 4000ms;
constexpr Millis kShowingStep = 2000ms;
constexpr Millis kRetryDelay = 3000ms;

}  // namespace

void RememberedPassesGame::nextIteration() {
    beforeNextIteration();
    pGameFinished = true;
    if (pSequence.empty() && !drawSequence(kShortestSequence)) return;
    kickOff();
    speak(kWatchVoice);
    pTimer = after(kInstructionTime, [this] { nextShot(); });
}

void RememberedPassesGame::nextShot() {
    speak(player(playerDue()).pAudio);
    pulse(playerDue());
    // With three notes of the sequence, the third call raises pIndex to 3 and hands over after a
    // pause instead of passing on.
    if (++pIndex == pSequence.size()) {
        pTimer = after(kShowingStep, [this] { playerTurn(); });
    } else {
        passTo(playerDue(), {.time = kShowingStep, .ease = easing::outQuad, .onComplete = [this] { nextShot(); }});
    }
}

void RememberedPassesGame::playerTurn() {
    speak(kRepeatVoice);
    pGameFinished = false;
    pIndex = 0;
    passTo(playerDue());
}

void RememberedPassesGame::onPlayerTap(int number) {
    if (number != playerDue()) {
        badAnswer();
        pIndex = 0;
        pTimer = after(kRetryDelay, [this] { nextIteration(); });
        return;
    }
    speak(player(number).pAudio);
    passTo(number);
    if (++pIndex < pSequence.size()) return;
    // Emptying the sequence is what makes nextIteration draw a new one; a wrong tap leaves it
    // filled.
    pSequence.clear();
    goodAnswer();
}

}  // namespace lumka
