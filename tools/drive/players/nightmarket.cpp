/*
 * Drags the first area whose count is above zero to the drop area, or, for a mistake, the first
 * whose count is not.
 */
#include "drive/players/nightmarket.h"

namespace drive {

using namespace lumka;

bool NightMarketPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<FromListToOneContainer>();
    if (!game) return false;
    const auto& areas = game->pAreas;
    const auto thing =
        std::ranges::find_if(areas, [&](const auto& area) { return (area.pItemsInContainer > 0) == rightly; });
    // With all counts at zero there is no right move left.
    if (thing == areas.end()) return false;
    app.drag(AppSimulation::centreOf(*thing->node), AppSimulation::centreOf(*game->pDropArea));
    return true;
}

}  // namespace drive
