/*
 * Does one whole step of the garden in a call, going from spot to spot as the state read at the
 * start demands. It stops as soon as that state changes, and the next call takes up the new one.
 */
#include "drive/players/gardengrowing.h"

#include "core/display/designspace.h"

namespace drive {

using namespace lumka;

bool GardenPlayer::move(AppSimulation& app, bool rightly) {
    using State = GardenGrowing::State;
    const auto game = AppSimulation::current<GardenGrowing>();
    if (!game) return false;
    const auto hole = [&](std::size_t spot) { return game->pSpots[spot].pHole->contentPosition(); };
    const State state = game->pCurrentState;
    const bool holdsTool = state == State::Shoving || state == State::Seeds || state == State::Water;
    if (!holdsTool && state != State::Pickup) return false;
    if (holdsTool && !game->pTool) return false;
    // Picking has no tool to drop, so a mistake asked for in that state picks as usual.
    if (!rightly && holdsTool) {
        app.drag(AppSimulation::centreOf(*game->pTool), designOrigin() + Vec2{700, 200});
        return true;
    }
    Vec2 finger;
    // Watering is one long touch: pressed here, moved over each hole, and released after the loop
    // at the last point held in `finger`, even if the loop broke off.
    if (state == State::Water) app.press(finger = game->pTool->contentPosition());
    // The last spot of a step may bring the next, with a tool of its own, or the end, whose overlay takes the taps.
    const auto goesOn = [&] { return game && game->pCurrentState == state && !scenes().overlay(); };
    for (std::size_t spot = 0; goesOn() && spot < game->pSpots.size(); ++spot) {
        // Each gesture runs frames, so the tool is checked again before it is used.
        if (holdsTool && !game->pTool) break;
        if (state == State::Water) {
            app.moveTo(finger = hole(spot) + Vec2{135, -200});
            app.wait(spot == 0 ? 2s : 1700ms);
        } else if (state == State::Pickup) {
            app.tap(hole(spot) - Vec2{0, 100});
        } else {
            app.drag(AppSimulation::centreOf(*game->pTool), hole(spot) + Vec2{20, -60}, 4);
        }
    }
    if (state == State::Water) app.release(finger);
    return true;
}

}  // namespace drive
