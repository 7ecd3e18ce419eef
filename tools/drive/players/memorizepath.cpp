/*
 * Drags the figure one station past the current index, or two for a mistake.
 */
#include "drive/players/memorizepath.h"

namespace drive {

using namespace lumka;

bool MemorizePathPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<MemorizePathGame>();
    if (!game || game->pGameFinished || !game->pFigure->isVisible) return false;
    const std::size_t stations = game->pSequence.size();
    const std::size_t next = game->pSequenceIndex + 1;
    // A station already passed would stop nothing.
    const std::size_t place = rightly ? next : next + 1;
    // Places run from 1: with 4 stations and index 3, the right one is 4, and a mistake would need
    // 5, so none is made.
    if (place > stations) return false;
    app.drag(AppSimulation::centreOf(*game->pFigure), game->pGameGroup->localToContent(game->stationAt(place)), 20);
    return true;
}

}  // namespace drive
