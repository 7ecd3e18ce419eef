// Plays the clock game as a child would, for the tests that need a game to be won.
#pragma once

#include "core/booksystem/sceneitems/games/time/clock.h"
#include "platform/text/text.h"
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

    /// Reads the hands, and taps a button that does, or does not, show their time.
    void answer(bool rightly) {
        const ClockTime shown{static_cast<int>(game()->pHoursHand->rotation) / 30,
                              static_cast<int>(game()->pMinutesHand->rotation) / 6};
        const auto texts = findAll<Text>(*game()->pGameGroup);
        tap(**std::ranges::find_if(
            texts, [&](const auto& text) { return (text->text() == timeTableToString(shown)) == rightly; }));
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
