/*
 * Plays a whole game in which the ball goes from player to player in the order that a strip of
 * numbers shows, then checks the refusal of a cast too small and the generator of the sequences.
 * The strip, the game's sequence and the ball are compared at each pass, so the three must advance
 * together.
 */
#include "core/booksystem/sceneitems/games/maths/numberedpasses.h"

#include "core/libs/tablehelper.h"
#include "drive/players/passing.h"
#include "platform/base/random.h"
#include "support/passingtest.h"

namespace lumka {
namespace {

class NumberedPassesTest : public PassingTest<NumberedPassesGame> {
protected:
    // Needs an open turn at the start of a sequence. It checks the strip before each pass and the
    // ball half a second after it, and leaves the round complete.
    void followTheStrip() {
        const auto& strip = game()->pSequenceRepresentation;
        for (const Ref<Image>& shown : strip.pNumbers) {
            EXPECT_FLOAT_EQ(strip.pIndicatorBall->x, shown->x);
            // The number that is due is drawn larger than 0.9 and the others are not, so exactly
            // one stands out.
            for (const Ref<Image>& other : strip.pNumbers) EXPECT_EQ(other->xScale > 0.9f, other.get() == shown.get());
            // std::size(".png") is 5 because it counts the closing null, so the index falls on the
            // character just before the extension: in "3.png" it is 5 - 5 = 0, the '3'. This reads
            // a single digit.
            const int number = shown->fileName()[shown->fileName().size() - std::size(".png")] - '0';
            EXPECT_EQ(number, game()->pSequence[game()->pIndex]);
            ASSERT_TRUE(drive::PassingPlayer().move(*this, true));
            wait(500ms);
            EXPECT_TRUE(hasBall(number));
            EXPECT_TRUE(played.back().ends_with(game()->player(number).pAudio));
        }
    }
};

TEST_F(NumberedPassesTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("night/numberedpasses");
    pressPlay();
    awaitTurn();
    const std::vector<int> first = game()->pSequence;
    tapPlayer(first[0]);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    wait(2s);
    tapPlayer(first[1]);
    wait(400ms);
    EXPECT_TRUE(hasBall(first[0])) << "no tap counts during the pause";

    // The mistake has not used up a round: the counter still starts at 1 here.
    for (int round = 1; round <= 5; ++round) {
        awaitTurn();
        EXPECT_EQ(game()->pIteration, round);
        wait(500ms);
        snap("numberedpasses-round" + std::to_string(round));
        followTheStrip();
    }
    // One kick for each number followed, 17 in all, so neither the wrong tap nor the one during
    // the pause sent the ball off.
    EXPECT_EQ(timesPlayed("footshoot.mp3"), 2 + 3 + 3 + 4 + 5);
    EXPECT_EQ(awaitGameOver(), 0);

    playAgain();
    EXPECT_FALSE(game()->pSequenceRepresentation.node);
    pressPlay();
    awaitTurn();
    EXPECT_EQ(game()->pIteration, 1);
    tapPlayer(game()->pSequence[1]);
    leaveToBoard();
}

TEST_F(NumberedPassesTest, RefusesASinglePlayer) {
    openGame("night/numberedpasses");
    // With one player left there is nobody to pass to, and the ball must stay hidden.
    game()->pCharacters.resize(1);
    pressPlay();
    wait(1s);
    tapPlayer(1);
    EXPECT_TRUE(wasPrinted("needs more players"));
    EXPECT_FALSE(game()->pBall->isVisible);
}

TEST(RandomSequence, NeverRepeatAPlayerAtOnceAndAreEmptyWhenImpossible) {
    const SharedRandom random(3);
    const std::vector<int> rally = randomSequence(40, 2);
    // With two players and no immediate repeat the sequence can only alternate, so 40 passes give
    // each player 20.
    EXPECT_EQ(std::ranges::count(rally, 1), 20);
    EXPECT_EQ(std::ranges::adjacent_find(rally), rally.end());
    EXPECT_EQ(randomSequence(1, 1), std::vector{1});
    // Two passes for one player would repeat him at once, one pass needs a player, and lengths of
    // zero or less hold nothing.
    for (const auto& [length, players] : {std::pair{2, 1}, {1, 0}, {0, 3}, {-1, 3}})
        EXPECT_TRUE(randomSequence(length, players).empty());
}

}  // namespace
}  // namespace lumka
