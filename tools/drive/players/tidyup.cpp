/*
 * Drags the first visible object that still lies within one unit of where it began; with none
 * left, there is no move.
 */
#include "drive/players/tidyup.h"

namespace drive {

using namespace lumka;

bool TidyUpPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<TidyUpGame>();
    if (!game) return false;
    const auto& objects = game->pObjects;
    const auto lying = std::ranges::find_if(objects, [](const auto& object) {
        return object.node && object.node->isVisible && distance(object.node->position(), object.pOriginal) < 1;
    });
    if (lying == objects.end()) return false;
    // Container ids count from 1: with 3 containers, a wrong move takes id 2 to 3 and id 3 to 1.
    const int container = rightly ? lying->id : lying->id % static_cast<int>(game->pContainers.size()) + 1;
    app.drag(AppSimulation::centreOf(*lying->node),
             game->pGameGroup->localToContent(game->getContainerById(container)->pCenter));
    return true;
}

}  // namespace drive
