/*
 * Plays a whole point in one move: it presses on the pusher, steers the finger towards a goal that
 * is worked out anew for each frame, and lets go when the point ends or 60 seconds have passed.
 */
#include "drive/players/airhockey.h"

namespace drive {

using namespace lumka;

bool AirHockeyPlayer::move(AppSimulation& app, bool rightly) {
    constexpr Millis kLongestPoint = 60s;
    const auto game = AppSimulation::current<AirHockeyGame>();
    if (!game || !game->pActive) return false;
    const auto onScreen = [&](Vec2 point) { return game->pGameGroup->localToContent(point); };
    const auto puck = [&] { return game->pPuck.node->position(); };
    Vec2 finger = game->pUser.pusher.node->position();
    // A careless child nudges the puck to the other side once, and then leaves the goal open.
    bool served = false;
    const auto goal = [&] {
        const float pusher = game->pUser.pusher.node->x;
        // Attacks only a puck that is right of 640 and over 30 to the left of the pusher;
        // otherwise it falls back to 1250, level with the puck.
        if (rightly) return puck().x > 640 && puck().x < pusher - 30 ? puck() : Vec2{1250, puck().y + 25};
        served = served || game->pPuck.body->linearVelocity().length() > 0 || puck().x < 640;
        return served ? Vec2{1250, 20} : puck() + Vec2{100, 0};
    };
    Vec2 touched = onScreen(finger);
    app.press(touched);
    // The game may go away while the finger is down, so it is tested before each step.
    for (Millis held{}; game && game->pActive && held < kLongestPoint; held += kFrameTime) {
        const Vec2 way = goal() - finger;
        // A step is at most 35 long: a goal 100 away is reached in steps of 35, 35 and 30.
        // `touched` keeps the last point, so the release needs nothing from the game.
        app.moveTo(touched = onScreen(finger += way.normalized() * std::min(way.length(), 35.f)));
    }
    app.release(touched);
    return true;
}

}  // namespace drive
