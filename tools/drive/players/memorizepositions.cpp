/*
 * Drags the first picture that is not at its solution; with none astray it taps the check button,
 * whichever move was asked for.
 */
#include "drive/players/memorizepositions.h"

namespace drive {

using namespace lumka;

bool MemorizePositionsPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<MemorizePositionsGame>();
    if (!game || game->pShowing || game->pItems.empty()) return false;
    const auto& pictures = game->pItems;
    const auto astray =
        std::ranges::find_if(pictures, [](const auto& picture) { return picture.pReference != picture.pSolution; });
    if (astray == pictures.end()) {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    // A mistake takes the solution of the following picture: of 4, index 3 borrows from (3 + 1) %
    // 4 = 0.
    const auto& spot = rightly ? *astray : pictures[(astray - pictures.begin() + 1) % pictures.size()];
    app.drag(AppSimulation::centreOf(*astray->node), AppSimulation::centreOf(*spot.pSolution));
    return true;
}

}  // namespace drive
