// The rules of noughts and crosses, and how Lumka chooses her cell.
#pragma once

#include <array>
#include <optional>

#include "platform/base/random.h"

namespace lumka::tictactoe {

enum class Mark { None, User, Computer };

constexpr std::size_t kSide = 3;
/// Counted row by row from the top left.
using Cell = std::size_t;
using Board = std::array<Mark, kSide * kSide>;
using Triple = std::array<Cell, kSide>;

/// Three equal marks in a row, a column or a diagonal.
std::optional<Triple> findLine(const Board& board);
bool isFull(const Board& board);
/// With a chance of `accuracy` percent each, she sees a win and else a threat. Nothing on a full board.
std::optional<Cell> chooseCell(const Board& board, int accuracy, engine::Random& random);

}  // namespace lumka::tictactoe
