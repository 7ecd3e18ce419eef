/*
 * Handles the first piece that is not in its own slot, one drag a move.
 */
#include "drive/players/sortbyvolume.h"

namespace drive {

using namespace lumka;

bool SortByVolumePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<SortByVolumeGame>();
    if (!game || game->pPuzzlePieces.empty()) return false;
    const auto& pieces = game->pPuzzlePieces;
    // Pieces are compared by address, so they must be looked at in place, never copied.
    const auto astray = std::ranges::find_if(pieces, [](const auto& piece) { return piece.pPlacedInto != &piece; });
    if (astray == pieces.end()) {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    // A wrong move takes the next piece's slot; the last wraps to the first.
    const auto& slot = rightly ? *astray : pieces[(astray - pieces.begin() + 1) % pieces.size()];
    app.drag(AppSimulation::centreOf(*astray->group), game->pGameGroup->localToContent(slot.solution));
    return true;
}

}  // namespace drive
