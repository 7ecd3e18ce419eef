/*
 * Plays the runner by timing: it steps the simulation until the next obstacle is near enough, then
 * taps for the jump.
 */
#include "drive/players/runner.h"

namespace drive {

using namespace lumka;

// Reads the game without a null check, so callers test it first. A gap of 210 at speed 10 gives 21
// frames.
float RunnerPlayer::framesToObstacle() {
    const auto game = AppSimulation::current<RunnerGame>();
    float gap = 10000;
    for (const auto& obstacle : game->pLandscape->pObstacles) {
        if (!obstacle.node) continue;
        const float ahead = obstacle.node->contentBounds().xMin - game->pPlayer->contentBounds().xMax;
        if (ahead > 0) gap = std::min(gap, ahead);
    }
    return gap / game->pSpeed;
}

bool RunnerPlayer::move(AppSimulation& app, bool rightly) {
    constexpr float kLead = 21;
    const auto game = AppSimulation::current<RunnerGame>();
    if (!game || !game->pActive || game->pJumping) return false;
    if (!rightly) {
        app.wait(1s);
        return true;
    }
    // The game may go while frames pass, hence the tests inside and after.
    if (!app.stepUntil([&] { return !game || !game->pActive || framesToObstacle() <= kLead; }, 3s) || !game ||
        !game->pActive)
        return false;
    app.tap(stage().contentCentre());
    return true;
}

}  // namespace drive
