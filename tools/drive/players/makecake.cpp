/*
 * Picks its gesture by the name of the scene, and makes one screen's worth of touches in each
 * call. During a transition or under an overlay it touches nothing and gives false, so a caller
 * has to ask again.
 */
#include "drive/players/makecake.h"

namespace drive {
namespace {

using namespace lumka;
using namespace cakescene;

Vec2 centreOf(const std::string& id) { return AppSimulation::centreOf(*AppSimulation::item(id)->pDisplayGroup); }

}  // namespace

void CakePlayer::dropEgg(AppSimulation& app, Vec2 offBowl) {
    app.drag(centreOf("eggs"), centreOf("bowl_back") + offBowl);
}

void CakePlayer::stir(AppSimulation& app, int moves) {
    const Vec2 grip = centreOf("batidora");
    app.press(grip);
    // The offset grows from 30 to 270 over nine moves and returns to the grip at the tenth, so 200
    // moves make 20 swings, while 5 end at 150 in the first.
    for (int move = 1; move <= moves; ++move) app.moveTo(grip - Vec2{static_cast<float>(move % 10) * 30, 0});
    app.release(grip);
}

bool CakePlayer::move(AppSimulation& app, bool rightly) {
    if (scenes().inTransition() || scenes().overlay() || !AppSimulation::current<CakeStep>()) return false;
    const std::string scene = scenes().sceneName();
    if (scene == kEggs) {
        // One that lands above the bowl does not break.
        dropEgg(app, rightly ? Vec2{} : Vec2{0, -201});
    } else if (scene == kIngredients) {
        app.lean({rightly ? 1.f : -1.f, 0});
        app.wait(1s);
    } else if (scene == kMixer) {
        stir(app, rightly ? 200 : 5);
    } else if (scene == kOven) {
        // The oven knows no mistake: the button is tapped either way.
        app.tap(centreOf("ovenbutton"));
    } else if (const auto step = AppSimulation::current<DecorationStep>()) {
        const auto entries = findAll<Image>(step->pMenu->content());
        if (entries.empty()) return false;
        // Worked out before the first tap, since taps run frames in which the step may change.
        const Vec2 onward =
            scene == kDecoration ? AppSimulation::centreOf(*step->pCheckButton) : centreOf("rightarrow");
        app.tap(*entries.front());
        app.tap(onward);
    } else {
        return false;
    }
    return true;
}

}  // namespace drive
