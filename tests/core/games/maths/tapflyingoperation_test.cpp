/*
 * Plays the game in which bees carry numbers or expressions across the screen and the child taps
 * the one that solves the puzzle. The tests find bees by whether their value is right, tap them
 * where they are at that moment, and read coins, sounds and the list of bees to see what the tap
 * did. Besides a full game and a replay they cover the closed time after a right answer, when taps
 * must change nothing, and how often the answer comes in. Bees move as time is stepped, so
 * positions must be read just before they are used.
 */
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"

#include "core/booksystem/sceneitems/progressbar.h"
#include "drive/players/flyingsums.h"
#include "platform/particles/emitter.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class TapFlyingOperationTest : public AppTest {
protected:
    using Bee = Ref<TapFlyingOperation::FlyingObject>;

    static Ref<TapFlyingOperation> game() { return current<TapFlyingOperation>(); }

    static Bee findBee(bool right) { return drive::FlyingSumsPlayer::findBee(right); }

    /// Right or not, every bee on screen carries a number from 1 to `max`.
    static void expectNumbersUpTo(int max) {
        for (const Bee& bee : game()->pFlyingObjects) {
            const int value = std::stoi(bee->pValue);
            EXPECT_TRUE(value >= 1 && value <= max) << bee->pValue;
        }
    }

    Bee awaitBee(bool right) {
        // Waits for an open round as well as a bee, because a tap between rounds does not count.
        // No time passes between the check and the second search, so the bee returned is the one
        // that met the condition.
        require([&] { return !game()->pGameFinished && findBee(right); }, "a bee", 200s);
        return findBee(right);
    }
};

TEST_F(TapFlyingOperationTest, PlaysToTheEndWithAMistakeAndThenAgain) {
    openGame("day/flyingsums");
    wait(6s);
    const Bee first = game()->pFlyingObjects.front();
    // The hand follows the first bee, 50 units below it, and that bee must carry the answer, or
    // the hint would teach a mistake.
    EXPECT_NEAR(distance(game()->pInstructions->position(), first->position() + Vec2{0, 50}), 0, 0.1);
    EXPECT_EQ(first->pText->text(), game()->pSolution) << "the hand shows a bee that carries a wrong number";
    snap("flyingsums-hint");

    const Bee wrong = awaitBee(false);
    tap(wrong->contentPosition());
    // A wrong bee stops where it is tapped. The place is kept to show at the end of the game that
    // it never moved on.
    const Vec2 stoppedAt = wrong->position();
    // The same bee again: it has already been touched, so the second tap must not sound as another
    // mistake.
    tap(wrong->contentPosition());
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_FALSE(game()->pGameFinished);

    // The largest number of each round's puzzle.
    const int largest[] = {4, 5, 6, 6, 8};
    // The last answer is given as a bee comes in, which is still crossing when "play again" is offered.
    const auto comingIn = [] {
        return findBee(true) &&
               std::ranges::any_of(game()->pFlyingObjects, [](const Bee& bee) { return bee->x < -250; });
    };
    for (int round = 1; round <= 5; ++round) {
        // In the last round the answer waits until another bee is still near the left edge, at x
        // below -250, so that one is on its way when the game ends.
        if (round == 5) require(comingIn, "the answer as a bee comes in", 200s);
        const Bee right = awaitBee(true);
        expectNumbersUpTo(largest[round - 1]);
        snap("flyingsums-round");
        tap(right->contentPosition());
        // Ten coins for each right answer; the mistake before the first round's answer has cost
        // nothing.
        EXPECT_EQ(coinsEarned(), 10 * round);
    }
    EXPECT_EQ(wrong->position(), stoppedAt);
    EXPECT_EQ(awaitGameOver(), 50);
    awaitPlayAgainOffer();
    // Wherever they are, on screen or beside it, and whoever else is near.
    std::vector<Bee> stillFlying;
    // Touched bees are left out: they have stopped and are not the ones that could go on crossing
    // into the next game.
    std::ranges::copy_if(game()->pFlyingObjects, std::back_inserter(stillFlying),
                         [](const Bee& bee) { return !bee->pTouched; });
    ASSERT_FALSE(stillFlying.empty()) << "no bee is still crossing as \"play again\" is offered";

    playAgain();
    EXPECT_FALSE(game()->pInstructions);
    // These references must read as empty once the old bees are destroyed, even though this list
    // still holds them. The message reads the bee only if the check fails, when it still exists.
    for (const Bee& bee : stillFlying)
        EXPECT_FALSE(bee) << "a bee of the last game hangs in the air at " << bee->x << ", " << bee->y << ", carrying "
                          << bee->pValue;
    tap(awaitBee(true)->contentPosition());
    // Coins start from zero in the new game, so one answer gives 10 and not 60.
    EXPECT_EQ(game()->pCoins, 10);
    leaveToBoard();
}

TEST_F(TapFlyingOperationTest, AMistakeJustBeforeTheRightAnswerLeavesTheRoundClosed) {
    openGame("day/flyingsums");
    require([] { return findBee(true) && findBee(false); }, "two bees", 200s);
    const Bee right = findBee(true);
    // The mistake comes first and the right answer straight after it. A second later the round
    // must still be closed, so nothing that the mistake set going may have opened it again.
    tap(findBee(false)->contentPosition());
    tap(right->contentPosition());
    wait(1s);
    EXPECT_TRUE(game()->pGameFinished);
}

TEST_F(TapFlyingOperationTest, OnceTheRoundIsClosedNoTapCountsAndNoBeeComesUntilTheNext) {
    openGame("day/flyingsums");
    // Quick bees with few numbers, so that the answer flies often.
    restartWithOnlyPuzzle({{"operations", "addition"},
                           {"resulttype", "value"},
                           {"max", "3"},
                           {"minspeed", "6000"},
                           {"maxspeed", "6000"},
                           {"mincreationtime", "600"},
                           {"maxcreationtime", "600"}});
    // One bee with the answer closes the round; the second one and the wrong one are there to be
    // tapped while it is closed.
    require([] { return drive::FlyingSumsPlayer::findBees(true).size() >= 2 && findBee(false); },
            "two bees with the answer and one without", 200s);
    const std::vector<Bee> right = drive::FlyingSumsPlayer::findBees(true);
    const Bee wrong = findBee(false);
    const auto progress = item("progress").as<ProgressBar>();
    // Each step of progress bursts stars over the bar.
    std::vector<Ref<Emitter>> bursts;
    const auto watch = [&](Millis time) {
        (void)stepUntil(
            [&] {
                // A burst is stored the first time it is seen, so the size of the list tells how
                // many have begun, including those that have since gone out.
                for (const Ref<Emitter>& stars : findAll<Emitter>(*progress->pDisplayGroup))
                    if (std::ranges::find(bursts, stars) == bursts.end()) bursts.push_back(stars);
                // Never true, so that the stepping lasts for the whole time given; the result is
                // of no use and is dropped.
                return false;
            },
            time);
    };
    const auto shown = [&] {
        // The order of the entries matters: the two snapshots are compared by index, and the names
        // go into the messages.
        return std::vector<std::pair<std::string, double>>{{"coins", coinsEarned()},
                                                           {"right-answer sounds", timesPlayed("gameok.mp3")},
                                                           {"wrong-answer sounds", timesPlayed("wrong.mp3")},
                                                           {"progress bar's level", progress->level()},
                                                           {"star bursts over the progress bar", bursts.size()}};
    };
    tap(right[0]->contentPosition());
    // Taken once the round is closed. If the same bee is still last in the list at the end, no
    // other has come in.
    const Bee newest = game()->pFlyingObjects.back();
    watch(500ms);
    // Half a second lets the right answer's own coins, sound and stars arrive, so they belong to
    // the baseline and not to the taps that follow.
    const auto answered = shown();

    for (const auto& [what, bee] :
         {std::pair{"another bee with the answer", right[1]}, {"a bee with a wrong number", wrong}}) {
        tap(bee->contentPosition());
        // The place is read after the tap and compared one frame later: a bee that the tap had
        // stopped would still be there.
        const Vec2 tappedAt = bee->position();
        watch(kFrameTime);
        EXPECT_TRUE(bee->pText->isVisible && bee->position() != tappedAt)
            << what << ", tapped while the round is closed, stops and hides its number";
    }
    watch(1s);
    const auto after = shown();
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].second, answered[i].second)
            << "taps while the round is closed change the " << after[i].first;
    }
    EXPECT_EQ(game()->pFlyingObjects.back(), newest) << "bees come in while the round is closed";
    leaveToBoard();
}

TEST_F(TapFlyingOperationTest, WithoutTheHandTheAnswerComesTheSoonerTheLongerItIsAwaited) {
    openGame("day/flyingsums");
    // The first right answer takes the hand away for good.
    tap(awaitBee(true)->contentPosition());
    ASSERT_FALSE(game()->pInstructions);
    // In the expression form no bee carries the answer by chance.
    restartWithOnlyPuzzle({{"operations", "addition"},
                           {"resulttype", "operation"},
                           {"max", "9"},
                           {"minspeed", "2000"},
                           {"maxspeed", "2000"},
                           {"mincreationtime", "100"},
                           {"maxcreationtime", "100"}});
    // How many bees came, counted from the start or from the last that carried the answer, until one carried it;
    // the last is still being waited for.
    std::vector<int> waits{0};
    // An example: two wrong bees, one with the answer, then another wrong one give waits of {3, 1}
    // and 4 bees.
    int bees = 0;
    Bee newest;
    require(
        [&] {
            const Bee bee = game()->pFlyingObjects.empty() ? Bee{} : game()->pFlyingObjects.back();
            // Runs on every step, so a bee is counted only when it has just become the last in the
            // list; otherwise one bee would count many times.
            if (!bee || bee == newest) return false;
            newest = bee;
            ++waits.back();
            if (bee->pValue == game()->pSolution) waits.push_back(0);
            return ++bees == 400;
        },
        "400 bees", 100s);
    // Taken before the unfinished wait is removed, so a long wait that is cut off by the end still
    // counts against the limit. The count of quick answers and the mean use finished waits only.
    const int longest = std::ranges::max(waits);
    waits.pop_back();
    const auto atOnce = std::ranges::count(waits, 1);
    // The divisor is at least 1, so that a run without a single answer gives a mean of 400, which
    // fails below, and not a division by zero.
    const double mean = bees / std::max(1., static_cast<double>(waits.size()));
    // The k-th bee carries it with a chance of 5k - 1 in 100: 4 in 100 for the first, and the 21st always.
    EXPECT_LE(longest, 21) << "the child waited for " << longest << " bees before one carried the answer";
    // About 4 in 100 are expected; the limit of a fifth leaves room for chance, yet fails if the
    // answer often follows itself at once.
    EXPECT_LE(atOnce, std::ssize(waits) / 5)
        << atOnce << " of " << waits.size() << " answers came with the very next bee";
    EXPECT_TRUE(mean > 4 && mean < 7) << "the answer came every " << mean
                                      << " bees, where it comes every 5.5 on average";
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
