/*
 * Taps the play button while the veil shows, and after that one walking sheep a move, picked by
 * its distance from the fence.
 */
#include "drive/players/sheepcounting.h"

namespace drive {

using namespace lumka;

bool SheepCountingPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<SheepCounting>();
    if (!game || game->pGameFinished) return false;
    if (game->pVeil->isVisible) {
        const auto play = AppSimulation::item("playbutton");
        if (!play) return false;
        app.tap(*play->pDisplayGroup);
        return true;
    }
    // A sheep jumps well only when it is close to the fence.
    const auto isDue = [&](const Sheep& sheep) {
        // Comparing with rightly flips the choice: a sheep at 400 suits a right move, one at 200 a
        // wrong one.
        return sheep.pState == Sheep::State::Walking && (sheep.node->x > 350 && sheep.node->x < 500) == rightly;
    };
    const auto sheep = std::ranges::find_if(game->pSheep, isDue);
    if (sheep == game->pSheep.end()) return false;
    app.tap(*sheep->node);
    return true;
}

}  // namespace drive
