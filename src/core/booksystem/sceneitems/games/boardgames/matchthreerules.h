// The rules of match-three on a plain grid of gem kinds: lines, the swaps that make one, and the fall.
#pragma once

#include <optional>
#include <vector>

#include "core/namespace.h"

namespace lumka {

/// Counted from 1, from the top left.
struct GemCell {
    int row = 1;
    int column = 1;

    GemCell operator+(GemCell step) const { return {row + step.row, column + step.column}; }
    GemCell operator-(GemCell step) const { return {row - step.row, column - step.column}; }
    bool operator==(const GemCell&) const = default;
};

template <class T>
class GemGrid {
public:
    GemGrid(int rows, int columns) : pRows(rows), pColumns(columns), pCells(static_cast<std::size_t>(rows * columns)) {}

    int rows() const { return pRows; }
    int columns() const { return pColumns; }
    bool contains(GemCell cell) const {
        return cell.row >= 1 && cell.row <= pRows && cell.column >= 1 && cell.column <= pColumns;
    }
    T& operator[](GemCell cell) { return pCells[indexOf(cell)]; }
    const T& operator[](GemCell cell) const { return pCells[indexOf(cell)]; }

    /// Row by row.
    std::vector<GemCell> cells() const {
        std::vector<GemCell> all;
        for (int index = 0; index < pRows * pColumns; ++index)
            all.push_back({index / pColumns + 1, index % pColumns + 1});
        return all;
    }

private:
    std::size_t indexOf(GemCell cell) const {
        return static_cast<std::size_t>((cell.row - 1) * pColumns + cell.column - 1);
    }

    int pRows;
    int pColumns;
    std::vector<T> pCells;
};

/// Kinds count from 1.
using GemKinds = GemGrid<int>;
constexpr int kNoGem = 0;

/// Three or more cells in a row or a column.
using GemLine = std::vector<GemCell>;

struct GemMove {
    GemCell from;
    GemCell to;

    bool operator==(const GemMove&) const = default;
};

/// Whether boards of this size and with this many kinds can be dealt and played.
bool admitsGemPuzzle(int rows, int columns, int kinds);
/// A board without a line.
GemKinds generatePuzzle(int rows, int columns, int kinds);

bool areNeighbours(GemCell one, GemCell other);
/// Those of the rows first. A gem at a crossing is in two of them.
std::vector<GemLine> getExplosionGroups(const GemKinds& grid);
/// The swaps that bring a gem into a line from its side, which are the easiest to see. One may be listed twice.
std::vector<GemMove> getPuzzleSolutions(const GemKinds& grid);
/// Any swap at all that makes a line, on a board that has none.
std::optional<GemMove> findAnySolution(GemKinds grid);
/// Lets the gems fall into the gaps, which end up at the top. Gives the falls, each column's lowest first.
std::vector<GemMove> letGemsFall(GemKinds& grid);

/// What a line adds to the combo.
int comboGain(const GemLine& line);

}  // namespace lumka
