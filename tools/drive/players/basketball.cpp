/*
 * Works out the throw that reaches the basket after a fixed flight time, and drags the ball by the
 * matching pull.
 */
#include "drive/players/basketball.h"

namespace drive {

using namespace lumka;

bool BasketballPlayer::move(AppSimulation& app, bool rightly) {
    constexpr float kFlightSeconds = 1.4f, kGravity = 35 * 30;
    const auto game = AppSimulation::current<BasketballGame>();
    if (!game || !game->pUserCanPlay) return false;
    const Vec2 way = game->pBasket->position() - game->pBall->position();
    // Solves way = v * t + g * t² / 2 for v, and the pull is v / -6. A way of (420, -210) needs v
    // = (300, -885), so a pull of (-50, 147.5).
    const Vec2 pull = (way / kFlightSeconds - Vec2{0, kGravity * kFlightSeconds / 2}) / -6;
    const Vec2 ball = AppSimulation::centreOf(*game->pBall);
    app.drag(ball, ball + pull * (rightly ? 1 : 0.6f), 2);
    return true;
}

}  // namespace drive
