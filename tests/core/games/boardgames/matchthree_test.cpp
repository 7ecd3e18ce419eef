/*
 * Checks the match-three rules on small hand-written grids, then plays the real game through taps,
 * drags and simulated time. The rule tests call free functions that find lines, drop gems and look
 * for swaps. The game tests share a fixture that reads the live grid and flags; a swap sets
 * pAnimating, and awaitRest() waits for it to clear before the next move or comparison. The last
 * test skips the gestures and hands lines straight to the explosion step to check the pay.
 */
#include "core/booksystem/sceneitems/games/boardgames/matchthree.h"

#include "drive/players/matchthree.h"
#include "platform/text/text.h"
#include "support/apptest.h"

namespace lumka {
namespace {

// Cells count from 1 and strings from 0, so cell {2, 1} of {"12", "03"} reads '0' and becomes 0,
// an empty place. There must be at least one row, and no row may be shorter than the first, which
// sets the column count.
GemKinds gridOf(const std::vector<std::string>& rows) {
    GemKinds grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (const GemCell cell : grid.cells())
        grid[cell] = rows[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)] - '0';
    return grid;
}

TEST(MatchThreeRules, FindsWholeLinesRowsFirstAndLetsGemsFall) {
    const auto lines = getExplosionGroups(gridOf({"1223", "1334", "1111"}));
    ASSERT_EQ(lines, (std::vector<GemLine>{{{3, 1}, {3, 2}, {3, 3}, {3, 4}}, {{1, 1}, {2, 1}, {3, 1}}}));
    EXPECT_EQ(comboGain(lines[0]), 2);

    // Moves come column by column, from the bottom up. In column 1 the 4 drops from row 3 to 4,
    // then the 1 from row 1 to 3, two rows for the two gaps below it. The 5 already lies at the
    // bottom and gives no move.
    GemKinds grid = gridOf({"12", "03", "40", "05"});
    EXPECT_EQ(letGemsFall(grid),
              (std::vector<GemMove>{{{3, 1}, {4, 1}}, {{1, 1}, {3, 1}}, {{2, 2}, {3, 2}}, {{1, 2}, {2, 2}}}));
}

TEST(MatchThreeRules, ABoardIsStuckOnlyWhenNoSwapAtAllMakesALine) {
    EXPECT_EQ(getPuzzleSolutions(gridOf({"121", "314"})), (std::vector<GemMove>{{{2, 2}, {1, 2}}}));
    // Swapping the last two gems of 1121 gives 1112, a line. getPuzzleSolutions() leaves out this
    // swap along the line itself, so an empty list from it does not prove a board stuck;
    // findAnySolution() does.
    const GemKinds alongTheLine = gridOf({"1121", "3456"});
    EXPECT_TRUE(getPuzzleSolutions(alongTheLine).empty());
    EXPECT_EQ(findAnySolution(alongTheLine), (GemMove{{1, 3}, {1, 4}}));
    EXPECT_FALSE(findAnySolution(gridOf({"1122", "3456"})));
}

class MatchThreeTest : public AppTest {
protected:
    static Ref<MatchThreeGame> game() { return current<MatchThreeGame>(); }
    static const GemKinds& puzzle() { return game()->pBoardGroup->puzzle(); }
    static Vec2 at(GemCell cell) { return game()->pBoardGroup->localToContent(game()->pBoardGroup->pointOf(cell)); }

    void dragSolution() { ASSERT_TRUE(drive::MatchThreePlayer().move(*this, true)); }
    void awaitRest() {
        require([] { return !game()->pAnimating; }, "the end of the chain");
        wait(900ms);
    }
    static GemMove uselessSwap() { return drive::MatchThreePlayer::uselessSwap(); }
};

TEST_F(MatchThreeTest, PlaysLevelsUntilTheTimeIsUpAndThenAgain) {
    openGame("sunset/matchthree");
    EXPECT_TRUE(getExplosionGroups(puzzle()).empty());
    EXPECT_GE(getPuzzleSolutions(puzzle()).size(), 3u);
    EXPECT_TRUE(game()->pInstructions->isVisible);

    tap(at({1, 1}));
    tap(at({1, 3}));
    EXPECT_FALSE(game()->pSelectedSquare || game()->pAnimating);
    // This has to be a copy: puzzle() gives a reference to the live grid, which would be compared
    // with itself after the swap.
    const GemKinds before = puzzle();
    tap(at(uselessSwap().from));
    tap(at(uselessSwap().to));
    EXPECT_TRUE(game()->pAnimating);
    awaitRest();
    for (const GemCell cell : before.cells()) EXPECT_EQ(puzzle()[cell], before[cell]);
    EXPECT_EQ(coinsEarned(), 0);

    for (int swaps = 0; swaps < 21 && game()->pIteration < 3; ++swaps) {
        dragSolution();
        wait(700ms);
        snap("matchthree-" + std::to_string(swaps));
        awaitRest();
    }
    EXPECT_GE(game()->pIteration, 3);
    EXPECT_GT(game()->pTime, 35);

    // A gem is touched just before the time runs out, so that the replay below can show that no
    // selection is carried over.
    tap(at({1, 1}));
    const int coins = awaitGameOver(50s);
    EXPECT_GE(coins, 21);
    EXPECT_EQ(coins, coinsEarned());
    EXPECT_EQ(timesPlayed("beep.mp3"), 11);
    EXPECT_EQ(game()->pTimeText->text(), "0:00");

    playAgain();
    EXPECT_FALSE(game()->pSelectedSquare);
    EXPECT_EQ(game()->pScore, 0);
    EXPECT_EQ(game()->pMessage->text(), "Level 1");
    dragSolution();
    wait(400ms);
    EXPECT_GT(game()->pCoins, 0);
    leaveToBoard();
}

TEST_F(MatchThreeTest, ALineMadeAsTheTimeRunsOutPaysButStartsNoLevel) {
    openGame("sunset/matchthree");
    // One point short of the level's goal, so even the smallest line, worth 1, would complete the
    // level.
    game()->pLevelScore = game()->pMaxScore - 1;
    require([] { return game()->pTime == 1; }, "the last second", 50s);
    wait(750ms);
    dragSolution();
    const int coins = awaitGameOver(3s);
    EXPECT_GT(coins, 0);
    wait(5s);
    EXPECT_EQ(coinsEarned(), coins);
    EXPECT_EQ(game()->pIteration, 1);
}

TEST_F(MatchThreeTest, EachLineOfAChainPaysTheRisingComboAndNamesItAboveOne) {
    openGame("sunset/matchthree");
    const auto row = [](int row, int length) {
        GemLine line;
        for (int column = 1; column <= length; ++column) line.push_back({row, column});
        return line;
    };
    const auto named = [] {
        std::vector<std::string> texts;
        for (const Ref<Group>& message : game()->pFloatingMessages)
            texts.push_back(findAll<Text>(*message).front()->text());
        return texts;
    };
    struct Case {
        std::vector<int> lengths;
        int comboBefore;
        int gained;
        std::vector<std::string> messages;
    };
    // The combo grows by each line's gain (1 for three gems, 2 for four, 3 for five), and each
    // line pays the combo reached. For {3, 4} the combo goes to 1, then to 3, which pays 1 + 3 and
    // shows one message.
    const std::vector<Case> cases{
        {{3}, 0, 1, {}},
        {{3, 3}, 0, 1 + 2, {"Combo!"}},
        {{3, 4}, 0, 1 + 3, {"Super Combo!"}},
        {{5}, 0, 3, {"Super Combo!"}},
        {{3}, 3, 4, {"Perfect Combo!"}},
        {{3, 3, 3}, 0, 1 + 2 + 3, {"Combo!", "Super Combo!"}},
    };
    for (const auto& [lengths, comboBefore, gained, messages] : cases) {
        awaitRest();
        std::vector<GemLine> lines;
        for (std::size_t i = 0; i < lengths.size(); ++i) lines.push_back(row(static_cast<int>(i) + 1, lengths[i]));
        const int score = game()->pScore, coins = game()->pCoins;
        // Messages of earlier cases may still be in the list, so the comparison below starts after
        // those already there.
        const std::size_t shown = game()->pFloatingMessages.size();
        // The explosion step is called without a swap, so the flag is set by hand; awaitRest() in
        // the next case relies on it.
        game()->pAnimating = true;
        game()->startExplosionCicle(lines, comboBefore);
        EXPECT_EQ(game()->pScore - score, gained);
        EXPECT_EQ(game()->pCoins - coins, gained) << "every point is a coin";
        const auto texts = named();
        EXPECT_EQ(std::vector(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()), messages);
    }
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
