// Plays the clock game as a child would, for the tests that need a game to be won.
#pragma once

#include "drive/players/clock.h"
#include "support/apptest.h"

namespace lumka {

class ClockPlayer : public AppTest {
protected:
    static Ref<ClockGame> game() { return current<ClockGame>(); }

    /// Steps until the hands have turned and the buttons are in.
    void awaitRound(int round) {
        require([&] { return game()->pIteration == round; }, "the next round");
        wait(1400ms);
    }

    void answer(bool rightly) {
        EXPECT_TRUE(drive::ClockPlayer().move(*this, rightly));
        wait(1200ms);
    }

    void winEveryRound() {
        for (int round = 1; round <= game()->pIterations; ++round) {
            awaitRound(round);
            answer(true);
        }
    }
};

}  // namespace lumka
