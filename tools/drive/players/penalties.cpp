/*
 * Both kinds of kick wait for the same aim and differ only in how long the ball is held.
 */
#include "drive/players/penalties.h"

namespace drive {

using namespace lumka;

bool PenaltiesPlayer::move(AppSimulation& app, bool rightly) {
    const auto game = AppSimulation::current<PenaltiesGame>();
    return game && game->pArrow->isVisible && kick(app, rightly ? 270ms : 1200ms);
}

bool PenaltiesPlayer::kick(AppSimulation& app, Millis hold) {
    const auto game = AppSimulation::current<PenaltiesGame>();
    if (!game || game->pGameFinished) return false;
    const auto aimsAtACorner = [&] {
        // Either side will do, between 15 and 25 degrees: -18 is 2 away from 20 and passes. A game
        // that has gone ends the wait too.
        return !game || (game->pArrow->isVisible && std::abs(std::abs(game->pArrow->rotation) - 20) < 5);
    };
    if (!app.stepUntil(aimsAtACorner, 5s) || !game) return false;
    const Vec2 ball = AppSimulation::centreOf(*game->pBall);
    app.press(ball);
    app.wait(hold);
    app.release(ball);
    return true;
}

}  // namespace drive
