/*
 * Plays the clock game through to its progress bar and replay, and tests apart from it how the
 * times on its buttons are drawn. The session tests share the helpers of ClockPlayer, which wait
 * for a round and answer it, while the drawing test calls the function directly with a fixed
 * random seed.
 */
#include "core/booksystem/sceneitems/games/time/clock.h"

#include <set>

#include "core/booksystem/sceneitems/progressbar.h"
#include "platform/text/text.h"
#include "support/clockplayer.h"

namespace lumka {
namespace {

class ClockTest : public ClockPlayer {};

TEST_F(ClockTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("dawn/clock");
    EXPECT_EQ(timesPlayed("speech/en/clock.mp3"), 1);
    pressPlay();
    awaitRound(1);
    EXPECT_TRUE(game()->pInstructions->isVisible);
    EXPECT_EQ(game()->pInstructions->position(), game()->pButtons.front()->position());
    answer(false);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    snap("clock-mistake");
    winEveryRound();
    EXPECT_FALSE(game()->pInstructions);
    // 75 coins are five right answers at 15; the mistake made before them paid nothing.
    EXPECT_EQ(awaitGameOver(), 75);
    EXPECT_EQ(coinsEarned(), 75);
    const auto bar = item("progress").as<ProgressBar>();
    EXPECT_EQ(bar->level(), 1);

    playAgain();
    EXPECT_LT(bar->level(), 0.01);
    pressPlay();
    awaitRound(1);
    answer(true);
    EXPECT_EQ(game()->pCoins, 15);
    leaveToBoard();
}

TEST_F(ClockTest, TakesEachRoundsMinuteStepFromItsLevels) {
    openGame("dawn/clock");
    // Set after the game is opened but before play, so the rounds draw with a step of 60 minutes
    // and show full hours alone.
    game()->pLevels = {60};
    pressPlay();
    for (int round = 1; round <= game()->pIterations; ++round) {
        awaitRound(round);
        for (const auto& text : findAll<Text>(*game()->pGameGroup)) EXPECT_TRUE(text->text().ends_with(":00"));
        answer(true);
    }
    leaveToBoard();
}

TEST(ClockTimes, GetFinerByRoundAndNeverRepeatWhileAnyIsLeft) {
    Random random(7);
    std::vector<ClockTime> used;
    std::set<std::string> seen;
    for (int round = 1; round <= 60; ++round) {
        std::set<std::string> buttons;
        for (int button = 0; button < 3; ++button) {
            const ClockTime time = createHour(round, used, random);
            // Full hours in rounds 1 to 3, quarters in 4 to 6, then steps of five: 45 would pass
            // in round 5 but not in round 2.
            EXPECT_EQ(time.minutes % (round <= 3 ? 60 : round <= 6 ? 15 : 5), 0);
            // Twelve hours of twelve five-minute steps are 144 times, which three buttons a round
            // use up in 48 rounds. Up to then each time must be new, and from round 49 on each
            // must be a repeat.
            EXPECT_EQ(seen.insert(timeTableToString(time)).second, round <= 48);
            buttons.insert(timeTableToString(time));
        }
        // Even when times have to repeat, the three buttons of one round must differ, or two
        // answers would look the same.
        EXPECT_EQ(buttons.size(), 3u);
    }
}

}  // namespace
}  // namespace lumka
