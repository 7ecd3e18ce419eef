/*
 * Taps the first of the game's objects for a right move and the last for a wrong one, which are
 * the same if there is just one.
 */
#include "drive/players/chooseimage.h"

namespace drive {

using namespace lumka;

bool ChooseImagePlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<ChooseImageGame>();
    if (!game || game->pObjects.empty()) return false;
    app.tap(*(rightly ? game->pObjects.front() : game->pObjects.back()));
    return true;
}

}  // namespace drive
