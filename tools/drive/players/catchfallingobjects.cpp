/*
 * Steers for up to 15 frames a move, measuring the gap between the first ball and the bucket anew
 * before each step.
 */
#include "drive/players/catchfallingobjects.h"

namespace drive {

using namespace lumka;

bool CatchPlayer::move(AppSimulation& app, bool rightly) {
    constexpr int kFrames = 15;
    const auto game = AppSimulation::current<CatchFallingObjects>();
    if (!game || game->pGameFinished) return false;
    for (int frame = 0; frame < kFrames && game; ++frame) {
        const float gap = game->pBalls.empty() ? 0 : game->pBalls.front().node->x - game->pBucket->x;
        // A gap of 30 leans by 0.5, and one of 60 or more leans fully. Without a ball the gap is
        // 0, which is level.
        app.lean({std::clamp(gap / 60, -1.f, 1.f) * (rightly ? 1 : -1), 0});
        app.step();
    }
    return true;
}

}  // namespace drive
