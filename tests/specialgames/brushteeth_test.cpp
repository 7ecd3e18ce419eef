/*
 * Plays the tooth brushing game step by step, with a mistake at most steps, and checks state,
 * positions and coins after each. The fixture borrows its gestures from the drive player, which
 * also performs the right moves whenever a test only needs to get further. A second test leaves
 * the game from each state in turn.
 */
#include "specialgames/brushteeth/brushteeth.h"

#include "drive/players/brushteeth.h"
#include "support/stepgametest.h"

namespace lumka {
namespace {

class BrushTeethTest : public StepGameTest<BrushTeeth> {
protected:
    static Group& part(const std::string& id) { return *game()->pLayer->groupOf(id); }
    static Vec2 at(const std::string& id) { return part(id).contentPosition(); }

    void scrub(int strokes, float length) { drive::BrushTeethPlayer::scrub(*this, strokes, length); }
    void tilt(std::initializer_list<float> leans) { drive::BrushTeethPlayer::tilt(*this, leans); }

    /// Does what each state asks for, until `goal` is reached.
    void playUntil(State goal) {
        drive::BrushTeethPlayer player;
        // Relies on the states being declared in playing order. A goal that is already reached or
        // passed returns at once.
        while (state() < goal) {
            const State now = state();
            player.move(*this, true);
            // Waits for the change, so a move is not repeated while its animation still runs.
            require([&] { return state() != now; }, "the next state");
        }
    }
};

TEST_F(BrushTeethTest, PlaysToTheEndWithAMistakeAtEveryStepAndThenAgain) {
    enterByTile("night", "brushteeth");
    const Vec2 home = at("step1smalltube1");
    // Let go away from its target, the tube must return to its place, upright and not chosen.
    drag(home, home + Vec2{0, -200});
    wait(600ms);
    EXPECT_EQ(at("step1smalltube1"), home);
    EXPECT_EQ(part("step1smalltube1").rotation, 0);
    EXPECT_EQ(game()->pSelectedTube, 0) << "a tube that went back is not chosen";
    snap("teeth-1");

    playUntil(State::Step2);
    EXPECT_EQ(game()->pSelectedBrush, 1);
    EXPECT_EQ(game()->pSelectedTube, 1);
    drag(at("tubeback1"), at("tubeback1") + Vec2{200, 90});
    // The drag asks for 200 units to the right, but the tube stops at its limit.
    EXPECT_EQ(part("tubeback1").x, 510);
    drag(at("tubeback1"), at("tubeback1") - Vec2{120, 0});
    EXPECT_EQ(coinsEarned(), 20);
    snap("teeth-2");

    playUntil(State::Step3);
    snap("teeth-3");
    scrub(50, 15);
    EXPECT_FLOAT_EQ(part("dirt").alpha, 0.9975f) << "only the move onto the teeth was long enough";
    scrub(300, 40);
    EXPECT_NEAR(part("scum6").alpha, 0.75, 0.01);
    snap("teeth-4");

    playUntil(State::Step4);
    // Not where the glass belongs, so the state must stay the same.
    drag(at("glass"), onScreen({931, 530}));
    wait(2s);
    EXPECT_EQ(state(), State::Step4);
    snap("teeth-5");

    playUntil(State::ToRinse);
    tilt({1, 0, 1});
    // Leaning to the same side twice with a level moment between counts once, not twice.
    EXPECT_EQ(game()->pRinse.pMovementSum, 1);
    snap("teeth-6");
    playUntil(State::Finish);
    tilt({-1, 1, 0});
    snap("teeth-7");
    EXPECT_EQ(awaitGameOver(), 140);
    EXPECT_EQ(coinsEarned(), 140);
    expectFreshReplay(State::TakeItems, "clean_lumka_teeth.mp3");
}

TEST_F(BrushTeethTest, CanBeLeftInEveryState) {
    // Counts through the enum as integers, so a state added between the two ends is covered too.
    for (int last = static_cast<int>(State::TakeItems); last <= static_cast<int>(State::Finish); ++last) {
        SCOPED_TRACE(last);
        openGame("night/brushteeth");
        playUntil(static_cast<State>(last));
        leaveToBoard();
    }
}

}  // namespace
}  // namespace lumka
