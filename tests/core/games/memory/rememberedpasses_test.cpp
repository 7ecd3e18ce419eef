/*
 * Watches players pass the ball and call out, then taps them in the same order from memory. The
 * order is recorded from sounds and the ball, not read from the game, so the tests see what a
 * child would. A mistake leads to the same showing again.
 */
#include "core/booksystem/sceneitems/games/memory/rememberedpasses.h"

#include "support/passingtest.h"

namespace lumka {
namespace {

class RememberedPassesTest : public PassingTest<RememberedPassesGame> {
protected:
    /// The players who call out, each with the ball, until it is the child's turn.
    std::vector<int> watch() {
        std::vector<int> callers;
        require([this] { return played.back().ends_with("sportsequence1.mp3"); }, "the showing");
        while (true) {
            // The number of sounds is stored when the wait begins, so any new sound ends it. Only
            // the latest is examined; two calls within one step would lose the first.
            require([this, heard = played.size()] { return played.size() > heard; }, "the next call");
            if (played.back().ends_with("sportsequence2.mp3")) return callers;
            for (int number = 1; number <= std::ssize(game()->pCharacters); ++number) {
                // A call counts only if its player has the ball. Otherwise he is missing from the
                // list, and the comparisons in the test fail.
                if (played.back().ends_with(game()->player(number).pAudio) && hasBall(number))
                    callers.push_back(number);
            }
        }
    }

    void repeat(const std::vector<int>& passes) {
        for (const int number : passes) tapPlayer(number);
        wait(400ms);
        EXPECT_TRUE(hasBall(passes.back()));
    }
};

TEST_F(RememberedPassesTest, PlaysToTheEndWithMistakesAndThenAgain) {
    openGame("sunset/rememberedpasses");
    pressPlay();
    const std::vector<int> first = watch();
    ASSERT_EQ(first.size(), 2u);
    tapPlayer(first[1]);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1) << "the first holder is tapped too";
    EXPECT_EQ(watch(), first);
    repeat(first);
    for (int round = 3; round <= 4; ++round) repeat(watch());

    const std::vector<int> last = watch();
    ASSERT_EQ(last.size(), 4u);
    snap("rememberedpasses-turn");
    repeat({last[0], last[1]});
    // This player already has the ball, and tapping him again counts as a mistake.
    tapPlayer(last[1]);
    EXPECT_EQ(watch(), last);
    // Each showing advances the counter, the two repeated after mistakes included: four sequences
    // and two repeats make 6.
    EXPECT_EQ(game()->pIteration, 6);
    repeat(last);
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    pressPlay();
    wait(5s);
    ASSERT_EQ(game()->pSequence.size(), 2u);
    tapPlayer(game()->pSequence[0]);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 2) << "no tap counts during the showing";
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
