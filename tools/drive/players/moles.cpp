#include "drive/players/moles.h"

namespace drive {

using namespace lumka;

bool MolesPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<MolesGame>();
    if (!game || game->pGameFinished || game->pMoles.empty()) return false;
    const auto mole = std::ranges::find(game->pMoles, rightly, &MolesGame::Mole::pExposed);
    if (mole == game->pMoles.end()) return false;
    const Ref<SpineObject> node = mole->node;
    // Until it is well out, the hole's rim covers it.
    if (rightly) app.wait(200ms);
    if (!node) return false;
    app.tap(node->contentPosition());
    return true;
}

}  // namespace drive
