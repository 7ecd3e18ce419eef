/*
 * Runs whole rounds of the falling-ball game, steering the bucket by tilt and checking clock,
 * balls, coins and hint. Some tests let a player chase the balls, while others let the round run
 * untouched and record what each frame shows, judging the record once the clock reads 0:00. The
 * hint tests tilt the bucket to chosen distances from its start. Rounds begin with pressing play,
 * and distances are measured from where the bucket stands just after that.
 */
#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"

#include "core/display/designspace.h"
#include "drive/players/catchfallingobjects.h"
#include "platform/input/input.h"
#include "platform/motion/clock.h"
#include "platform/text/text.h"
#include "support/apptest.h"

namespace lumka {
namespace {

constexpr Color kRed{1, 0, 0};

class CatchFallingObjectsTest : public AppTest {
protected:
    static Ref<CatchFallingObjects> catchGame() { return current<CatchFallingObjects>(); }

    static Color clockColour() { return findAll<Text>(*catchGame()->pTimeLabel->pDisplayGroup).back()->style().color; }
    static std::string nameOf(Color colour) {
        return colour == kRed ? "red" : colour == kBlack ? "black" : "neither red nor black";
    }

    /// Lets the game run by itself until its clock shows `time`, calling `watch` after every frame.
    void runUntil(
        const std::string& time, const std::function<void()>& watch = [] {}) {
        // The watcher runs inside the condition and before the comparison, so it also sees the
        // frame on which the awaited time first appears.
        require(
            [&] {
                watch();
                return catchGame()->pTimeLabel->text() == time;
            },
            "the clock at " + time, 100s);
    }
};

TEST_F(CatchFallingObjectsTest, MissesThenCatchesUntilTimeIsUpAndPlaysAgain) {
    openGame("sunset/catchfallingobjects");
    const auto game = current<CatchFallingObjects>();
    EXPECT_EQ(game->pTimeLabel->text(), "1:30");
    pressPlay();
    // Tilted long each way, the bucket comes to that edge of the game's space, and no further.
    for (const auto& [way, side] : {std::pair{-1.f, "left"}, {1.f, "right"}}) {
        // Twelve seconds each way is meant to outlast the travel, so the checks see the bucket
        // held at the edge and not still moving. The two tilts use 24 of the round's 90 seconds,
        // which leaves time for the chase down to 0:20.
        lean({way, 0});
        wait(12s);
        const float left = game->pBucket->x - game->pBucket->width / 2;
        const float right = left + game->pBucket->width;
        EXPECT_TRUE(left >= -0.5f && right <= kDesignSize.width + 0.5f)
            << "tilted " << side << ", the bucket spans " << left << " to " << right << ", beyond the game's 0 to "
            << kDesignSize.width;
        EXPECT_NEAR(way < 0 ? left : right, way < 0 ? 0 : kDesignSize.width, 0.5f)
            << "tilted " << side << ", the bucket does not come to that edge";
    }
    EXPECT_FALSE(game->pInstructions);

    // Looks at the clock before each move and counts every move as half a second, so it gives up
    // after 180 moves. A time that has already gone by is never met again and ends in false.
    const auto chaseUntil = [&](const std::string& time) {
        drive::CatchPlayer player;
        for (Millis chased{}; chased < 90s; chased += 500ms) {
            if (game->pTimeLabel->text() == time) return true;
            player.move(*this, true);
        }
        return false;
    };
    ASSERT_TRUE(chaseUntil("0:20"));
    snap("catch");
    ASSERT_TRUE(chaseUntil("0:00"));
    EXPECT_TRUE(game->pBalls.empty());
    // Eleven is also the number of times the clock shows from 0:10 down to 0:00, both included.
    EXPECT_EQ(timesPlayed("beep.mp3"), 11);
    EXPECT_EQ(awaitGameOver(), coinsEarned());
    EXPECT_GT(coinsEarned(), 60);

    const std::size_t pegs = game->pConstructionItems.size();
    playAgain();
    pressPlay();
    ASSERT_TRUE(chaseUntil("1:29"));
    EXPECT_EQ(game->pCoins, 0);
    EXPECT_EQ(game->pConstructionItems.size(), pegs);
    game->pause();
    // Both must have stopped: a timer still active would run the clock on, and an active
    // accelerometer callback would keep taking tilts.
    EXPECT_FALSE(game->pStopWatchTimer.active() || game->pAccelerometerCallback.active());
    wait(3s);
    EXPECT_EQ(game->pTimeLabel->text(), "1:29");
    leaveToBoard();
}

TEST_F(CatchFallingObjectsTest, TheClockShowsTwoDigitSecondsAndIsRedForTheLastTenOnly) {
    openGame("sunset/catchfallingobjects");
    pressPlay();
    // What the clock showed, in turn.
    std::vector<std::pair<std::string, Color>> shown;
    runUntil("0:00", [&] {
        const std::string& text = catchGame()->pTimeLabel->text();
        // Adds an entry when the text changes, so each second is held once, with the colour it had
        // on its first frame.
        if (shown.empty() || shown.back().first != text) shown.emplace_back(text, clockColour());
    });
    struct Moment {
        int secondsLeft;
        std::string text;
        Color colour;
    };
    const std::vector<Moment> moments{{89, "1:29", kBlack}, {70, "1:10", kBlack}, {69, "1:09", kBlack},
                                      {60, "1:00", kBlack}, {59, "0:59", kBlack}, {11, "0:11", kBlack},
                                      {10, "0:10", kRed},   {9, "0:09", kRed},    {0, "0:00", kRed}};
    // Guards the subtraction below: with 89 seconds left and 90 entries the index is 90 - 1 - 89 =
    // 0, and with fewer entries it would wrap round to a huge number.
    ASSERT_GE(shown.size(), 90u);
    for (const auto& [secondsLeft, text, colour] : moments) {
        // Counts back from the end, where 0:00 stands, so it does not matter whether 1:30 was
        // recorded too.
        const auto& [shownText, shownColour] = shown[shown.size() - 1 - secondsLeft];
        EXPECT_EQ(shownText, text) << "with " << secondsLeft << " seconds left the clock shows " << shownText;
        EXPECT_EQ(nameOf(shownColour), nameOf(colour))
            << "the colour of the clock with " << secondsLeft << " seconds left";
    }

    awaitGameOver();
    playAgain();
    pressPlay();
    runUntil("1:29");
    EXPECT_EQ(nameOf(clockColour()), "black") << "the colour of the new game's clock at 1:29";
    leaveToBoard();
}

TEST_F(CatchFallingObjectsTest, BallsComeFasterButNeverWithinHalfASecondOfEachOther) {
    openGame("sunset/catchfallingobjects");
    pressPlay();
    std::vector<Ref<Group>> seen;
    std::vector<Millis> madeAt;
    runUntil("0:00", [&] {
        for (const CatchFallingObjects::Ball& ball : catchGame()->pBalls) {
            // Balls are told apart by their node, since the same ball is met again on every frame
            // while it falls. The time kept is thus that of the first frame that showed it.
            if (std::ranges::find(seen, ball.node) != seen.end()) continue;
            seen.push_back(ball.node);
            madeAt.push_back(gameClock().now());
        }
    });
    ASSERT_GT(madeAt.size(), 40u);
    // The gaps between neighbours add up to the last time minus the first, so two entries are
    // enough. The entry at first + count must exist.
    const auto meanGap = [&](std::size_t first, std::size_t count) {
        return (madeAt[first + count] - madeAt[first]) / static_cast<double>(count);
    };
    for (std::size_t i = 1; i < madeAt.size(); ++i) {
        EXPECT_GE(madeAt[i] - madeAt[i - 1], 499ms)
            << "ball " << i + 1 << " drops " << std::lround((madeAt[i] - madeAt[i - 1]).count())
            << " ms after the one before";
    }
    const Millis early = meanGap(0, 10);
    // With 41 balls this starts at index 20 and ends at 40, the last one. The assertion that there
    // are more than 40 keeps both means within the list.
    const Millis late = meanGap(madeAt.size() - 21, 20);
    EXPECT_GT(early, 1500ms) << "the first balls drop every " << std::lround(early.count()) << " ms";
    EXPECT_LT(late, 1200ms) << "the last balls drop every " << std::lround(late.count()) << " ms";
    leaveToBoard();
}

TEST_F(CatchFallingObjectsTest, TheTiltHintStaysUntilTheBucketIsWellAwayFromItsStart) {
    // How far from its start the bucket is tilted, counted towards the side where it is tilted last.
    struct Stop {
        float from;
        bool hintStays;
    };
    // Before it goes, the hint outlasts 150 + 300 + 150 + 190 = 790 units of travel, so distance
    // from the start counts and not the way covered. The last stop shows that it stays gone.
    const std::vector<Stop> stops{{-150, true}, {150, true}, {0, true}, {190, true}, {210, false}, {250, false}};
    for (const auto& [side, name] : {std::pair{-1.f, "left"}, {1.f, "right"}}) {
        openGame("sunset/catchfallingobjects");
        pressPlay();
        const auto game = catchGame();
        const float start = game->pBucket->x;
        for (const auto& [from, hintStays] : stops) {
            // The direction depends on where the bucket is now. For the left side and a stop of
            // 150 the target is -150, so a bucket standing at 150 is tilted left.
            const float way = from * side > game->pBucket->x - start ? 1 : -1;
            lean({way * 0.1f, 0});
            // Multiplying by the direction turns "has reached or passed the stop" into one test
            // for both ways.
            require([&] { return (game->pBucket->x - start - from * side) * way >= 0; }, "the bucket's travel");
            lean({0, 0});
            wait(500ms);
            const long away = std::lround(game->pBucket->x - start);
            const std::string where = away == 0 ? "back at its start"
                                                : std::to_string(std::abs(away)) + " units " +
                                                      (away < 0 ? "left" : "right") + " of its start";
            EXPECT_EQ(static_cast<bool>(game->pInstructions), hintStays)
                << "with the bucket " << where << ", having been tilted " << name << " last, the tilt hint is "
                << (hintStays ? "gone" : "still there");
        }
        leaveToBoard();
    }
}

TEST_F(CatchFallingObjectsTest, TheTiltHintGoesByWhereTheBucketStoodBeforeEachTilt) {
    openGame("sunset/catchfallingobjects");
    pressPlay();
    const auto game = catchGame();
    const float start = game->pBucket->x;
    lean({0.1f, 0});
    // Stops just short of 200, so that a single strong reading is enough to cross it.
    require([&] { return game->pBucket->x - start >= 195; }, "the bucket's travel");
    lean({0, 0});
    wait(500ms);
    ASSERT_TRUE(game->pInstructions) << "the tilt hint is gone with the bucket "
                                     << std::lround(game->pBucket->x - start) << " units right of its start";
    // One reading carries the bucket past the mark; the hint sees that only at the next one.
    const auto readOnce = [](float yGravity) { input().accelerometer.tilted.emit(Tilt{.yGravity = yGravity}); };
    readOnce(-1);
    EXPECT_GT(game->pBucket->x - start, 200) << "one strong tilt carries the bucket past the mark";
    EXPECT_TRUE(game->pInstructions) << "the tilt hint goes with the tilt that carries the bucket past the mark";
    readOnce(0);
    EXPECT_FALSE(game->pInstructions) << "the tilt hint stays after the bucket stood past the mark";
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
