/*
 * Reads the game's current state and makes the one gesture that belongs to it, a drag, a scrub or
 * a series of leans, in a right or a wrong variant. Positions are looked up by item id at the time
 * of the gesture.
 */
#include "drive/players/brushteeth.h"

#include "core/display/designspace.h"

namespace drive {
namespace {

using namespace lumka;

// Needs a running game, as it looks the game up again without testing it.
Vec2 at(const std::string& id) { return AppSimulation::current<BrushTeeth>()->pLayer->groupOf(id)->contentPosition(); }

}  // namespace

void BrushTeethPlayer::scrub(AppSimulation& app, int strokes, float length) {
    const Vec2 grip = at("bigbrush1"), teeth = at("dirt") + Vec2{250, 0};
    app.press(grip);
    // Even strokes go to `teeth` and odd ones `length` to the right, so a length of 40 swings
    // between 0 and 40.
    for (int stroke = 0; stroke < strokes; ++stroke) app.moveTo(teeth + Vec2{stroke % 2 ? length : 0, 0});
    app.release(teeth);
}

void BrushTeethPlayer::tilt(AppSimulation& app, std::initializer_list<float> leans) {
    for (const float side : leans) {
        app.lean({side, 0});
        app.wait(400ms);
    }
}

bool BrushTeethPlayer::move(AppSimulation& app, bool rightly) {
    using State = BrushTeeth::State;
    const auto game = AppSimulation::current<BrushTeeth>();
    if (!game) return false;
    // The state is read once, so a move makes a single state's gesture even if the game advances
    // during it.
    const State state = game->pCurrentState;
    if (!rightly && state == State::TakeItems) {
        app.drag(at("step1smalltube1"), at("step1smalltube1") + Vec2{0, -200});
    } else if (state == State::TakeItems) {
        app.drag(at("step1smalltube1"), at("teethpasteplaceholder"));
        // The child may have left in the meantime.
        if (game) app.drag(at("step1smallbrush1"), at("brushplaceholder"));
    } else if (state == State::Step2) {
        app.drag(at("tubeback1"), at("tubeback1") + (rightly ? Vec2{-200, 0} : Vec2{200, 90}));
    } else if (state == State::Step3) {
        rightly ? scrub(app, 400, 40) : scrub(app, 50, 15);
    } else if (state == State::Step4) {
        app.drag(at("glass"), designOrigin() + (rightly ? Vec2{730, 530} : Vec2{931, 530}));
    } else if (state == State::ToRinse) {
        // Ten leans of 400 ms take 4 seconds and end level; the wrong variant has just three.
        rightly ? tilt(app, {1, -1, 1, -1, 1, -1, 1, -1, 1, 0}) : tilt(app, {1, 0, 1});
    } else if (state == State::Finish) {
        // This state has one gesture, whether the move is to be right or wrong.
        tilt(app, {-1, 1, 0});
    } else {
        return false;
    }
    return true;
}

}  // namespace drive
