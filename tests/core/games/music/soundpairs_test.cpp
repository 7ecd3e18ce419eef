#include "support/pairsplayer.h"

namespace lumka {
namespace {

class SoundPairsTest : public PairsPlayer {};

TEST_F(SoundPairsTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    constexpr int kPairs = 2 + 3 + 3 + 4 + 6;
    openGame("night/soundpairs");
    EXPECT_EQ(timesPlayed("speech/en/soundpairs.mp3"), 1);
    pressPlay();
    awaitRound(1);
    turn({0, 2});
    wait(1800ms);
    EXPECT_TRUE(card(0).pFront->isVisible);
    wait(600ms);
    EXPECT_FALSE(card(0).pIsUp);
    EXPECT_EQ(timesPlayed("soundpairs/"), 0);

    // The pair sounds at once, and is paid later although the next turn has begun.
    turn({0, 1, 2});
    EXPECT_EQ(timesPlayed("soundpairs/"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    wait(700ms);
    EXPECT_EQ(coinsEarned(), 15);
    EXPECT_EQ(timesPlayed("gameok.mp3"), 0);
    winEveryRound("soundpairs");
    EXPECT_EQ(awaitGameOver(), 15 * kPairs);
    EXPECT_EQ(timesPlayed("soundpairs/"), kPairs);

    playAgain();
    pressPlay();
    awaitRound(1);
    EXPECT_EQ(game()->pCoins, 0);
    turn({0, 1});
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
