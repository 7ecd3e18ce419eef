/*
 * Checks how the computer chooses a cell and which boards count as won, then plays whole boards in
 * the running game. The rule tests build boards directly and compare chooseCell() and findLine()
 * with a separately written table of lines. The game test alternates between the driver's move and
 * waiting for the turn to come back, until a win, a loss and a draw have each been seen. Its tally
 * of outcomes is then compared with the sounds played and the coins earned.
 */
#include "core/booksystem/sceneitems/games/boardgames/tictactoe.h"

#include <bit>
#include <set>

#include "drive/players/tictactoe.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using namespace tictactoe;

TEST(TicTacToeRules, SheWinsBeforeSheBlocksAndOnlyWhenSheIsAccurate) {
    constexpr Mark x = Mark::User, o = Mark::Computer, n = Mark::None;
    // Both sides have two in a row here: the computer wins at 5, while the child threatens 2.
    // Choosing 5 shows that winning goes before blocking.
    const Board canWin{x, x, n, o, o, n, x, n, n};
    // The child holds 0 and 4 of a diagonal, so 8 is the cell to block; the computer has a single
    // mark and nothing to complete.
    const Board mustBlock{x, o, n, n, x, n, n, n, n};
    Random random(3);
    int blocksByLuck = 0;
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(chooseCell(canWin, 100, random), 5u);
        EXPECT_EQ(chooseCell(mustBlock, 100, random), 8u);
        // At accuracy 0 the block may still come up by chance. Six cells are empty, so an even
        // pick would hit 8 about 10 times in 60; the limit of 25 leaves ample room above that.
        blocksByLuck += chooseCell(mustBlock, 0, random) == 8u;
    }
    EXPECT_LT(blocksByLuck, 25);
    EXPECT_FALSE(chooseCell({x, o, x, x, o, o, o, x, x}, 100, random));
}

/// The rows, the columns and the two diagonals, each cell counted row by row from the top left.
const std::set<std::set<Cell>> kWinningLines{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

std::string cellsOf(const std::set<Cell>& cells) {
    std::string text;
    for (const Cell cell : cells) text += (text.empty() ? "" : ", ") + std::to_string(cell);
    return text;
}

TEST(TicTacToeRules, EachLineAndNothingElseWinsAndSheCompletesAndBlocksEach) {
    // Three marks of one side, on any three cells.
    for (const Mark side : {Mark::User, Mark::Computer}) {
        // Each bit of the number stands for a cell: 273 is binary 100010001 and marks 0, 4 and 8.
        // Of the 512 patterns, the 84 with three bits set are tried for each side.
        for (unsigned chosen = 0; chosen < 1u << (kSide * kSide); ++chosen) {
            if (std::popcount(chosen) != 3) continue;
            Board board{};
            std::set<Cell> marked;
            for (Cell cell = 0; cell < board.size(); ++cell) {
                if ((chosen >> cell & 1) == 0) continue;
                board[cell] = side;
                marked.insert(cell);
            }
            const auto line = findLine(board);
            EXPECT_EQ(line.has_value(), kWinningLines.contains(marked))
                << (side == Mark::User ? "three of the child's marks on " : "three of her marks on ") << cellsOf(marked)
                << (line ? " win" : " do not win");
        }
    }
    Random random(5);
    for (const std::set<Cell>& line : kWinningLines) {
        for (const Cell gap : line) {
            for (const Mark side : {Mark::Computer, Mark::User}) {
                Board board{};
                for (const Cell cell : line) board[cell] = cell == gap ? Mark::None : side;
                EXPECT_EQ(chooseCell(board, 100, random), gap)
                    << "she does not " << (side == Mark::Computer ? "complete" : "block") << " the line "
                    << cellsOf(line) << " at " << gap;
            }
        }
    }
}

class TicTacToeTest : public AppTest {
protected:
    static Ref<TicTacToeGame> game() { return current<TicTacToeGame>(); }

    /// Marks cells until the board is decided: at random, or else as Lumka would at her best.
    void playBoard(bool careless) {
        while (!game()->pGameFinished) {
            ASSERT_TRUE(drive::TicTacToePlayer().move(*this, !careless));
            // A tap during her turn is ignored, so the loop waits for the turn to return. The
            // finished flag must end the wait too, as a decided board may never give the turn
            // back.
            ASSERT_TRUE(stepUntil([] { return game()->pGameFinished || game()->pTurn == Mark::User; }));
        }
    }

    /// Once the board is decided, the marks of the winning line show at full strength and the others faded;
    /// without a line, all at full strength.
    static void expectLineStandsOut(const std::optional<tictactoe::Triple>& line) {
        for (Cell cell = 0; cell < game()->pBoard.size(); ++cell) {
            const Ref<Image>& mark = game()->pCells[cell].counter;
            if (game()->pBoard[cell] == Mark::None) continue;
            const bool onTheLine = line && std::ranges::find(*line, cell) != line->end();
            // Both strengths are exact in binary, so they can be compared with ==, but only once
            // the fade is over; the caller waits before it calls this.
            const float strength = line && !onTheLine ? 0.5f : 1;
            EXPECT_TRUE(mark && mark->isVisible && mark->alpha == strength)
                << (game()->pBoard[cell] == Mark::User ? "the child's" : "Lumka's") << " mark on cell " << cell
                << (onTheLine ? ", on the winning line,"
                    : line    ? ", off the winning line,"
                              : " of a drawn board")
                << " shows at " << (mark && mark->isVisible ? mark->alpha : 0) << " of its strength, not " << strength;
        }
    }
};

TEST_F(TicTacToeTest, WinsLossesAndDrawsEachEndTheirOwnWay) {
    openGame("night/tictactoe");
    tap(*game()->pCells[4].area);
    tap(*game()->pCells[0].area);
    // The second tap comes with no wait after the first, so it falls in her turn and must leave no
    // mark.
    EXPECT_EQ(game()->pBoard[0], Mark::None) << "it is her turn";
    wait(2000ms);
    snap("tictactoe-drawing");
    wait(1000ms);
    tap(*game()->pCells[4].area);
    EXPECT_EQ(game()->pTurn, Mark::User) << "that cell is taken";

    std::map<Mark, int> outcomes;
    for (int board = 0; board < 60 && outcomes.size() < 3; ++board) {
        // Careless play goes on until she has won once. From then on the moves are the best ones,
        // which leaves wins and draws to be collected. The first board continues from the marks
        // made above.
        playBoard(!outcomes.contains(Mark::Computer));
        const auto line = findLine(game()->pBoard);
        const Mark winner = line ? game()->pBoard[line->front()] : Mark::None;
        ++outcomes[winner];
        wait(1500ms);
        expectLineStandsOut(line);
        if (winner == Mark::None) {
            // A draw shows the defeat screen and then clears the board by itself, whereas a win or
            // a loss ends the game and needs playAgain().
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
    // The size has to be checked before the lookups below, because operator[] adds a zero entry
    // for an outcome that never came.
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
