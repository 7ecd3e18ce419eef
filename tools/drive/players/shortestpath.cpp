/*
 * Compares the lanes by the number of cells on their mazes' paths and taps the object of the
 * chosen one.
 */
#include "drive/players/shortestpath.h"

namespace drive {

using namespace lumka;

bool ShortestPathPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<ShortestPathGame>();
    if (!game || game->pAnimating || game->pMazes.empty()) return false;
    const auto length = [](const ShortestPathGame::Lane& lane) { return lane.pMaze.pathCellsNumber(); };
    const auto& lanes = game->pMazes;
    // Safe to dereference, since an empty list has returned already.
    app.tap(*(rightly ? std::ranges::min_element(lanes, {}, length) : std::ranges::max_element(lanes, {}, length))
                 ->pObject);
    return true;
}

}  // namespace drive
