#include "drive/players/classify.h"

namespace drive {

using namespace lumka;

bool ClassifyPlayer::move(AppSimulation& app, bool rightly) {
    using Card = ClassifyGame::Card;
    const auto game = awaiting<ClassifyGame>();
    if (!game || game->pZIndex.empty()) return false;
    const auto top = std::ranges::find(game->pZIndex, nullptr, &Card::pPosition);
    if (top == game->pZIndex.end()) {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    const auto slot = std::ranges::find_if(game->pSlots, [&](const auto& any) {
        return (any.pGroupId == top->pGroupId) == rightly &&
               std::ranges::count(game->pZIndex, &any, &Card::pPosition) == 0;
    });
    if (slot == game->pSlots.end()) return false;
    app.drag(AppSimulation::centreOf(*top->image), game->pGameGroup->localToContent(slot->position));
    return true;
}

}  // namespace drive
