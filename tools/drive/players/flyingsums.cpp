/*
 * The bees are filtered afresh from the live list at each call, and a move taps the first that
 * passes.
 */
#include "drive/players/flyingsums.h"

namespace drive {

using namespace lumka;

std::vector<Ref<TapFlyingOperation::FlyingObject>> FlyingSumsPlayer::findBees(bool right) {
    using Bee = Ref<TapFlyingOperation::FlyingObject>;
    const auto game = AppSimulation::current<TapFlyingOperation>();
    if (!game) return {};
    const auto& bees = game->pFlyingObjects;
    std::vector<Bee> found;
    for (const Bee& bee : bees) {
        // Another untouched bee nearer than 170 could take the tap, so of two that are 100 apart
        // neither is given. Bees already touched do not count.
        const auto isInTheWay = [&](const Bee& other) {
            return other != bee && !other->pTouched && distance(other->position(), bee->position()) < 170;
        };
        if (!bee->pTouched && (bee->pValue == game->pSolution) == right && bee->x > 200 && bee->x < 1050 &&
            std::ranges::none_of(bees, isInTheWay))
            found.push_back(bee);
    }
    return found;
}

Ref<TapFlyingOperation::FlyingObject> FlyingSumsPlayer::findBee(bool right) {
    const auto bees = findBees(right);
    if (bees.empty()) return {};
    return bees.front();
}

bool FlyingSumsPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<TapFlyingOperation>();
    // The search looks only at the bees, not at whether the game is over, so that is checked here
    // before the tap.
    const auto bee = findBee(rightly);
    if (!game || game->pGameFinished || !bee) return false;
    app.tap(bee->contentPosition());
    return true;
}

}  // namespace drive
