#include "drive/players/cannonshooter.h"

#include <cmath>

namespace drive {

using namespace lumka;

bool CannonShooterPlayer::move(AppSimulation& app, bool rightly) {
    constexpr float kGravity = 450, kSpeedPerPull = 2.81f;
    const auto game = AppSimulation::current<CannonShooterGame>();
    // The scenery has come back to the cannon.
    if (!game || game->pState != CannonShooterGame::State::Shooting || game->pScenery->pScenarioOffset != 666 ||
        game->pEnemiesItems.empty())
        return false;
    // Now steep, now flat, so that an enemy behind a wall is reached too.
    const float degrees = game->pConstructionItems.size() % 2 == 0 ? 25 : 45;
    const Vec2 aim = Vec2::fromAngle(-degrees);
    const Vec2 way = game->pEnemiesItems.front()->position() - (game->pFrontCannon->position() + aim * 137);
    const float speed = way.x / aim.x * std::sqrt(kGravity / 2 / (way.y - way.x * aim.y / aim.x));
    const Vec2 pull = -aim * speed / kSpeedPerPull * (rightly ? 1 : 1.5f);
    const Vec2 from = AppSimulation::centreOf(*game->pFrontCannon), to = game->pBullet->contentPosition() + pull;
    app.press(from);
    app.slide(from, to, 3);
    app.release(to);
    return true;
}

}  // namespace drive
