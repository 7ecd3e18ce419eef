/*
 * Taps once a move, turning a point in the game group's coordinates into content coordinates
 * first.
 */
#include "drive/players/tapbodypart.h"

namespace drive {

using namespace lumka;

bool TapBodyPartPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<TapBodyPartGame>();
    if (!game) return false;
    app.tap(game->pGameGroup->localToContent(rightly ? game->hintPosition() : Vec2{120, 400}));
    return true;
}

}  // namespace drive
