#include "core/booksystem/sceneitems/games/boardgames/tictactoe.h"

#include "drive/players/tictactoe.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace tictactoe;

TEST(TicTacToeRules, SheWinsBeforeSheBlocksAndOnlyWhenSheIsAccurate) {
    constexpr Mark x = Mark::User, o = Mark::Computer, n = Mark::None;
    const Board canWin{x, x, n, o, o, n, x, n, n};
    const Board mustBlock{x, o, n, n, x, n, n, n, n};
    Random random(3);
    int blocksByLuck = 0;
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(chooseCell(canWin, 100, random), 5u);
        EXPECT_EQ(chooseCell(mustBlock, 100, random), 8u);
        blocksByLuck += chooseCell(mustBlock, 0, random) == 8u;
    }
    EXPECT_LT(blocksByLuck, 25);
    EXPECT_FALSE(chooseCell({x, o, x, x, o, o, o, x, x}, 100, random));
}

class TicTacToeTest : public AppTest {
protected:
    static Ref<TicTacToeGame> game() { return current<TicTacToeGame>(); }

    /// Marks cells until the board is decided: at random, or else as Lumka would at her best.
    void playBoard(bool careless) {
        while (!game()->pGameFinished) {
            ASSERT_TRUE(drive::TicTacToePlayer().move(*this, !careless));
            ASSERT_TRUE(stepUntil([] { return game()->pGameFinished || game()->pTurn == Mark::User; }));
        }
    }
};

TEST_F(TicTacToeTest, WinsLossesAndDrawsEachEndTheirOwnWay) {
    openGame("night/tictactoe");
    tap(*game()->pCells[4].area);
    tap(*game()->pCells[0].area);
    EXPECT_EQ(game()->pBoard[0], Mark::None) << "it is her turn";
    wait(2000ms);
    snap("tictactoe-drawing");
    wait(1000ms);
    tap(*game()->pCells[4].area);
    EXPECT_EQ(game()->pTurn, Mark::User) << "that cell is taken";

    std::map<Mark, int> outcomes;
    for (int board = 0; board < 60 && outcomes.size() < 3; ++board) {
        playBoard(!outcomes.contains(Mark::Computer));
        const auto line = findLine(game()->pBoard);
        const Mark winner = line ? game()->pBoard[line->front()] : Mark::None;
        ++outcomes[winner];
        if (winner == Mark::None) {
            wait(2100ms);
            EXPECT_TRUE(game()->pDefeatScreen->isVisible);
            snap("tictactoe-draw");
            wait(3000ms);
        } else {
            EXPECT_EQ(awaitGameOver(), winner == Mark::User ? 150 : 0);
            playAgain();
        }
        ASSERT_EQ(game()->pBoard, Board{});
    }
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(timesPlayed("tictactoe_1"), outcomes[Mark::User]);
    EXPECT_EQ(timesPlayed("tictactoe_2"), outcomes[Mark::Computer]);
    EXPECT_EQ(timesPlayed("tictactoe_3"), outcomes[Mark::None]);
    EXPECT_EQ(coinsEarned(), 150 * outcomes[Mark::User]);
    tap(*game()->pCells[4].area);
    leaveToBoard();
}

}  // namespace
}  // namespace lumka
