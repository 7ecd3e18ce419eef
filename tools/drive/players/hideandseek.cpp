#include "drive/players/hideandseek.h"

namespace drive {

using namespace lumka;

bool HideAndSeekPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<HideAndSeekGame>();
    // The thing hides in the first place.
    if (!game || game->pShowing || game->pHidingPlaces.size() < 2) return false;
    app.tap(*game->pHidingPlaces[rightly ? 0 : 1]);
    return true;
}

}  // namespace drive
