/*
 * Plays the lullaby game inside the whole app and checks its hint, crash, restart, payout and how
 * it is left. A test opens the game, starts the lullaby, then steps the app until a sheep has
 * jumped, a crash has come or the lullaby is over. The running game is looked up afresh on each
 * call, so the helpers follow it through a restart that replaces the scene.
 */
#include "specialgames/sheepcounting/sheepcounting.h"

#include "core/booksystem/sceneitems/progressbar.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/navigation.h"
#include "drive/players/sheepcounting.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class SheepCountingTest : public AppTest {
protected:
    static Ref<SheepCounting> game() { return current<SheepCounting>(); }
    static float progress() { return item("progressbar").as<ProgressBar>()->level(); }

    void open() { openGame("night/sheepcounting"); }

    void startLullaby() {
        tapItem("playbutton");
        require([] { return !game()->pVeil->isVisible; }, "the lullaby");
    }

    /// Taps the next sheep when it is close to the fence. False when the lullaby ends first.
    bool jumpNextSheep() {
        drive::SheepCountingPlayer player;
        // The move is made inside the condition, so it is tried again until one succeeds. The
        // finished check comes first, so no move is tried once the game is over.
        require([&] { return game()->pGameFinished || player.move(*this, true); }, "a sheep");
        return !game()->pGameFinished;
    }

    /// Gives how many sheep came.
    int playWholeLullaby() {
        int sheep = 0;
        while (jumpNextSheep()) ++sheep;
        // Sheep still walking at x 500 or less when the lullaby ends count as well: 12 jumped and
        // 2 walking give 14, and a payout of 126 is expected.
        const auto isBeforeFence = [](const Sheep& one) {
            return one.pState == Sheep::State::Walking && one.node->x <= 500;
        };
        return sheep + static_cast<int>(std::ranges::count_if(game()->pSheep, isBeforeFence));
    }

    void awaitCrash() {
        require([] { return game()->pGameFinished; }, "a crash");
    }
};

TEST_F(SheepCountingTest, PlaysFromItsTileThroughACrashToTheEndAndThenAgain) {
    open();
    leaveToBoard();
    tapItem("sheepcounting");
    awaitScene(SheepCounting::kSceneName);
    startLullaby();
    wait(2s);
    EXPECT_EQ(game()->pHint->position(), game()->pSheep.front().node->position() + (Vec2{0, -100}));
    snap("sheep-hint");
    jumpNextSheep();
    EXPECT_FALSE(game()->pHint);
    step(8);
    snap("sheep-jump");

    awaitCrash();
    wait(1s);
    snap("sheep-crash");
    EXPECT_EQ(game()->pSheep.back().pState, Sheep::State::Crash);
    EXPECT_EQ(timesPlayed("bah.mp3"), 1);
    // Waits for the crashed game to go first, because the new scene has the same name and the next
    // wait could be met by the old one.
    require([] { return !game(); }, "the restart");
    awaitScene(SheepCounting::kSceneName);
    EXPECT_EQ(timesPlayed("gotosleep_game.mp3"), 1);
    EXPECT_EQ(coinsEarned(), 9);

    startLullaby();
    const int sheep = playWholeLullaby();
    EXPECT_GE(sheep, 12);
    EXPECT_EQ(awaitGameOver(), 9 * sheep);
    // The extra 1 is the sheep that jumped before the crash: with 12 sheep this round pays 108,
    // and 117 are earned in all.
    EXPECT_EQ(coinsEarned(), 9 * (sheep + 1));
    EXPECT_EQ(progress(), 1);

    playAgain();
    EXPECT_EQ(timesPlayed("gotosleep_game.mp3"), 2);
    EXPECT_EQ(game()->pCoinsTotal, 0);
    EXPECT_LT(progress(), 0.01);
    startLullaby();
    EXPECT_TRUE(game()->pHint);
    // One step back is enough only if neither restart was added to the history.
    leaveToBoard();
}

TEST_F(SheepCountingTest, CanBeLeftInEveryState) {
    // Each state is reached from a lullaby just started. The waits let what follows a crash or the
    // end run on for a while before the game is left.
    const std::vector<Callback> states{
        [this] { jumpNextSheep(); },
        [this] { awaitCrash(); },
        [this] { awaitCrash(), wait(2700ms); },
        [this] { playWholeLullaby(); },
        [this] { playWholeLullaby(), wait(4200ms); },
    };
    for (const Callback& reachState : states) {
        open();
        startLullaby();
        reachState();
        leaveToBoard();
    }
}

}  // namespace
}  // namespace lumka
