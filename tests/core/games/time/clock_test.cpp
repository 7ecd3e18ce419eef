#include "core/booksystem/sceneitems/games/time/clock.h"

#include <set>

#include "core/booksystem/sceneitems/progressbar.h"
#include "platform/text/text.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class ClockTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        openGame("dawn/clock");
        game = current<ClockGame>();
    }

    /// Reads the hands as a child would, and taps a button that does, or does not, show their time.
    void answer(bool rightly) {
        const ClockTime shown{static_cast<int>(game->pHoursHand->rotation) / 30,
                              static_cast<int>(game->pMinutesHand->rotation) / 6};
        const auto texts = findAll<Text>(*game->pGameGroup);
        tap(**std::ranges::find_if(
            texts, [&](const auto& text) { return (text->text() == timeTableToString(shown)) == rightly; }));
        wait(1200ms);
    }

    void awaitRound(int round) {
        ASSERT_TRUE(stepUntil([&] { return game->pIteration == round; }));
        wait(1400ms);
    }

    Ref<ClockGame> game;
};

TEST_F(ClockTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    EXPECT_EQ(timesPlayed("speech/en/clock.mp3"), 1);
    pressPlay();
    awaitRound(1);
    EXPECT_TRUE(game->pInstructions->isVisible);
    EXPECT_EQ(game->pInstructions->position(), game->pButtons.front()->position());
    answer(false);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_EQ(coinsEarned(), 0);
    for (int round = 1; round <= 5; ++round) {
        awaitRound(round);
        snap("clock-round" + std::to_string(round));
        answer(true);
        EXPECT_FALSE(game->pInstructions);
    }
    EXPECT_EQ(awaitGameOver(), 75);
    EXPECT_EQ(coinsEarned(), 75);
    const auto bar = item("progress").as<ProgressBar>();
    EXPECT_EQ(bar->level(), 1);

    playAgain();
    EXPECT_LT(bar->level(), 0.01);
    pressPlay();
    awaitRound(1);
    answer(true);
    EXPECT_EQ(game->pCoins, 15);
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
            EXPECT_EQ(time.minutes % (round <= 3 ? 60 : round <= 6 ? 15 : 5), 0);
            EXPECT_EQ(seen.insert(timeTableToString(time)).second, round <= 48);
            buttons.insert(timeTableToString(time));
        }
        EXPECT_EQ(buttons.size(), 3u);
    }
}

}  // namespace
}  // namespace lumka
