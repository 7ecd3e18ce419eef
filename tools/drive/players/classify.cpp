/*
 * Moves one card per call from the pile to a slot, and taps the check button once no card is left
 * without a slot. A null `pPosition` marks a card that is still in the pile, and the first such
 * card in `pZIndex` is the top one.
 */
#include "drive/players/classify.h"

namespace drive {

using namespace lumka;
using Card = ClassifyGame::Card;

const ClassifyGame::Slot* ClassifyPlayer::aimOf(const ClassifyGame& game, bool rightly) {
    const auto top = std::ranges::find(game.pZIndex, nullptr, &Card::pPosition);
    if (top == game.pZIndex.end()) return nullptr;
    // A slot is free when no card's `pPosition` points at it. Comparing the group test with
    // `rightly` makes one search serve both the card's own group and the others.
    const auto slot = std::ranges::find_if(game.pSlots, [&](const auto& any) {
        return (any.pGroupId == top->pGroupId) == rightly &&
               std::ranges::count(game.pZIndex, &any, &Card::pPosition) == 0;
    });
    return slot == game.pSlots.end() ? nullptr : &*slot;
}

bool ClassifyPlayer::dropTopCard(AppSimulation& app, const ClassifyGame& game, Vec2 at) {
    const auto top = std::ranges::find(game.pZIndex, nullptr, &Card::pPosition);
    if (top == game.pZIndex.end()) return false;
    app.drag(AppSimulation::centreOf(*top->image), game.pGameGroup->localToContent(at));
    return true;
}

bool ClassifyPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = awaiting<ClassifyGame>();
    if (!game || game->pZIndex.empty()) return false;
    if (std::ranges::count(game->pZIndex, nullptr, &Card::pPosition) == 0) {
        app.tap(*game->pCheckButton->pDisplayGroup);
        return true;
    }
    // Null when no free slot suits, and then the move gives false without touching anything. The
    // pointer leads into the game's own slots.
    const ClassifyGame::Slot* slot = aimOf(*game, rightly);
    return slot && dropTopCard(app, *game, slot->position);
}

}  // namespace drive
