/*
 * Detects completed lines and picks the computer's cell on a board that the caller owns. One table
 * of eight lines serves both the line check and the search for a third mark. The functions keep no
 * state of their own: chance comes in through the Random passed by the caller.
 */
#include "core/booksystem/sceneitems/games/boardgames/tictactoerules.h"

#include <algorithm>
#include <vector>

namespace lumka::tictactoe {
namespace {

using engine::Random;

constexpr std::array<Triple, 8> kLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

auto countOn(const Board& board, const Triple& line, Mark mark) {
    return std::ranges::count_if(line, [&](Cell cell) { return board[cell] == mark; });
}

std::optional<Cell> anyOf(const std::vector<Cell>& cells, Random& random) {
    if (cells.empty()) return std::nullopt;
    return random.pick(cells);
}

// A cell that completes two lines is listed twice and so is twice as likely. With marks on 0, 1, 5
// and 8, cell 2 enters through both 0-1-2 and 2-5-8.
std::optional<Cell> isAboutToWin(const Board& board, Mark side, Random& random) {
    std::vector<Cell> candidates;
    for (const Triple& line : kLines) {
        if (countOn(board, line, side) != 2) continue;
        std::ranges::copy_if(line, std::back_inserter(candidates),
                             [&](Cell cell) { return board[cell] == Mark::None; });
    }
    return anyOf(candidates, random);
}

std::optional<Cell> findRandomFreeSquare(const Board& board, Random& random) {
    std::vector<Cell> free;
    for (Cell cell = 0; cell < board.size(); ++cell)
        if (board[cell] == Mark::None) free.push_back(cell);
    return anyOf(free, random);
}

}  // namespace

std::optional<Triple> findLine(const Board& board) {
    for (const Triple& line : kLines)
        if (const Mark mark = board[line.front()]; mark != Mark::None && countOn(board, line, mark) == 3) return line;
    return std::nullopt;
}

bool isFull(const Board& board) { return std::ranges::count(board, Mark::None) == 0; }

std::optional<Cell> chooseCell(const Board& board, int accuracy, Random& random) {
    // Winning comes before blocking, and each has its own draw: at 70, a win missed by a draw of
    // 71 can still be followed by a block.
    for (const Mark side : {Mark::Computer, Mark::User}) {
        if (random.between(1, 100) > accuracy) continue;
        if (const auto cell = isAboutToWin(board, side, random)) return cell;
    }
    return findRandomFreeSquare(board, random);
}

}  // namespace lumka::tictactoe
