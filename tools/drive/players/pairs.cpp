/*
 * Right and wrong part ways only while one card is up; otherwise both turn the first card that is
 * down.
 */
#include "drive/players/pairs.h"

namespace drive {

using namespace lumka;

bool PairsPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<PairsGame>();
    if (!game || game->pIsAnimating) return false;
    const auto& cards = game->pCards;
    const auto isDown = [](const Ref<PairCard>& card) { return !card->pIsOK && !card->pIsUp; };
    const auto up = std::ranges::find_if(cards, [](const Ref<PairCard>& card) { return !card->pIsOK && card->pIsUp; });
    // Two that differ are left to turn back by themselves.
    if (game->pState == PairsGame::Turn::TwoUp && up != cards.end()) return false;
    auto chosen = std::ranges::find_if(cards, isDown);
    if (game->pState == PairsGame::Turn::OneUp && up != cards.end()) {
        // Flipping the lowest bit gives the other card of the pair: 4 becomes 5, and 5 becomes 4.
        const auto partner = cards.begin() + ((up - cards.begin()) ^ 1);
        // With only the last pair left there is no wrong card to find, and the move gives false.
        chosen = rightly ? partner : std::ranges::find_if(cards, [&](const Ref<PairCard>& card) {
            return isDown(card) && card != *partner;
        });
    }
    if (chosen == cards.end() || !isDown(*chosen)) return false;
    app.tap((*chosen)->contentPosition());
    return true;
}

}  // namespace drive
