/*
 * Steps the simulation until some fish and buoy stand in the right relation, then taps that buoy.
 */
#include "drive/players/fishing.h"

namespace drive {

using namespace lumka;

bool FishingPlayer::move(AppSimulation& app, bool rightly) { return dropLine(app, rightly, 3s); }

bool FishingPlayer::dropLine(AppSimulation& app, bool ownKind, Millis limit) {
    const auto game = AppSimulation::current<FishingGame>();
    if (!game || game->pGameFinished) return false;
    Ref<Image> line;
    const auto isComing = [&] {
        // The game may go while frames pass: true ends the wait, and the empty line then gives
        // false.
        if (!game) return true;
        for (const auto& buoy : game->pBuoys) {
            for (const auto& fish : game->pFishes) {
                const float ahead = fish.node->contentPosition().x - buoy.node->contentPosition().x;
                // A fish at x 700 suits a buoy at 600, while one at 710 or 680 does not.
                if ((fish.pId == buoy.pId) == ownKind && ahead > 80 && ahead < 110) line = buoy.node;
            }
        }
        return static_cast<bool>(line);
    };
    if (!app.stepUntil(isComing, limit) || !line) return false;
    app.tap(*line);
    return true;
}

}  // namespace drive
