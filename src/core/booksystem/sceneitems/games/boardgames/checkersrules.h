// The rules of draughts: soldiers take forwards only, queens fly, and the move that takes the most must be played.
#pragma once

#include <compare>
#include <map>
#include <vector>

namespace lumka::checkers {

constexpr int kSide = 8;

/// Rows count from the top and columns from the left, both from 1. Also the way from one square to another.
struct Square {
    int row = 0;
    int column = 0;

    bool isOnBoard() const { return row >= 1 && row <= kSide && column >= 1 && column <= kSide; }
    bool isDark() const { return (row + column) % 2 == 1; }
    Square operator+(Square way) const { return {row + way.row, column + way.column}; }
    auto operator<=>(const Square&) const = default;
};

enum class Player { White, Black };
constexpr Player opponentOf(Player player) { return player == Player::White ? Player::Black : Player::White; }

enum class Rank { Soldier, Queen };

struct Counter {
    Player pColor = Player::White;
    Rank pType = Rank::Soldier;
};

using Position = std::map<Square, Counter>;

struct Step {
    Square square;
    /// The counter may end its move here.
    bool mayEnd = false;
};

struct Option {
    int kills = 0;
    /// Every square on the way, those of the counters that are taken included.
    std::vector<Step> moves;
};

/// The allowed moves, by the square that they start from.
using PlayableSquares = std::map<Square, std::vector<Option>>;

Position openingPosition();
/// The squares of that player's counters, row by row from the top, each from the left.
std::vector<Square> getCounters(const Position& position, Player player);
/// Empty when that player has lost.
PlayableSquares getPlayableSquares(const Position& position, Player player);
/// Moves a counter along the steps to the last, takes what stands on the way, and crowns it on the far row.
void play(Position& position, Square from, const std::vector<Step>& steps);

}  // namespace lumka::checkers
