/*
 * Takes the first tile whose position is not its own id and drags it; once there is none, it taps
 * the check button, even if a mistake was asked for.
 */
#include "drive/players/counting.h"

namespace drive {

using namespace lumka;

bool CountingPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<CountItemsAndDragNumber>();
    if (!game || game->pNumbers.empty()) return false;
    const auto& tiles = game->pNumbers;
    const auto astray =
        std::ranges::find_if(tiles, [](const auto& tile) { return tile.pCurrentSolutionPosition != tile.pId; });
    if (astray == tiles.end()) {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    // The remainder keeps a mistake within the rows: with 3 of them, tile 2 goes to (2 + 1) % 3 =
    // 0.
    const std::size_t row = rightly ? astray->pId : (astray->pId + 1) % game->pSolutionPositions.size();
    app.drag(AppSimulation::centreOf(*astray->node),
             game->pGameGroup->localToContent(game->pSolutionPositions[row].position));
    return true;
}

}  // namespace drive
