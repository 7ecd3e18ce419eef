/*
 * Makes one move a call: it drags one object to the basket, or taps the check button once no entry
 * is short.
 */
#include "drive/players/shoplist.h"

namespace drive {

using namespace lumka;

bool ShopListPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<ShopListGame>();
    if (!game || game->pGameFinished || game->pShowingList || game->pSolution.empty()) return false;
    // Kinds count from 1 and the lists from 0, hence the minus one.
    const auto inBasket = [&](int kind) { return game->pTotalList.at(static_cast<std::size_t>(kind - 1)).pNumber; };
    const auto wanted = std::ranges::find_if(
        game->pSolution, [&](const ShoppingEntry& entry) { return inBasket(entry.pId) < entry.pNumber; });
    const int kinds = static_cast<int>(game->pDraggableObjects.size());
    int kind = 0;
    if (!rightly) {
        // The kind after the first entry's, wrapping round: of 5 kinds, 3 gives 4 and 5 gives 1.
        kind = game->pSolution.front().pId % kinds + 1;
    } else if (wanted != game->pSolution.end()) {
        kind = wanted->pId;
    } else {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    app.drag(AppSimulation::centreOf(*game->pDraggableObjects.at(static_cast<std::size_t>(kind - 1))),
             game->pBasket->contentPosition());
    return true;
}

}  // namespace drive
