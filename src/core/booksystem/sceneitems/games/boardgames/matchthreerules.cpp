/*
 * Works on the grid of kinds alone, with no pictures or timing. Line search, move search and
 * dealing go by single steps to the right or down, so rows and columns share the same code.
 * getExplosionGroups finds the lines, letGemsFall closes the gaps that their removal leaves, and
 * the two move searches need a grid that has been filled again.
 */
#include "core/booksystem/sceneitems/games/boardgames/matchthreerules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/libs/tablehelper.h"

namespace lumka {
namespace {

constexpr int kShortestLine = 3;
/// A cell that is dealt may have to differ from two neighbours.
constexpr int kFewestKinds = 3;
constexpr GemCell kRight{0, 1};
constexpr GemCell kDown{1, 0};

using Window = std::array<GemCell, kShortestLine>;

// A cell off the board reads as kNoGem, which ends a run at the edge. A gap reads the same, so
// callers must not look for kNoGem as if it were a kind.
int kindAt(const GemKinds& grid, GemCell cell) { return grid.contains(cell) ? grid[cell] : kNoGem; }

/// Row by row for `kRight`, column by column for `kDown`.
std::vector<GemCell> scanOrder(const GemKinds& grid, GemCell along) {
    std::vector<GemCell> cells = grid.cells();
    // The sort has to be stable to keep the cells of a column in order from top to bottom.
    if (along == kDown) std::ranges::stable_sort(cells, {}, &GemCell::column);
    return cells;
}

// There must be a kind left over, because the result of the search is dereferenced unchecked. At
// most two are excluded, so three kinds are enough.
int createNotRepeatedRandom(int kinds, const std::vector<int>& excluded) {
    const std::vector<int> order = unsortedTable(kinds);
    return *std::ranges::find_if(order, [&](int kind) { return std::ranges::count(excluded, kind) == 0; });
}

/// Where two of the window's gems are alike: the moves of a third such gem, from either side, onto the odd one.
std::vector<GemMove> groupHasSolution(const GemKinds& grid, const Window& window, GemCell across) {
    std::vector<GemMove> moves;
    for (std::size_t odd = 0; odd < window.size(); ++odd) {
        // The other two cells are found by wrapping round the window. For 5 7 5 and odd at 1,
        // cells 2 and 0 agree on 5, so a 5 above or below the 7 makes a move.
        const int kind = grid[window[(odd + 1) % window.size()]];
        if (grid[window[(odd + 2) % window.size()]] != kind || grid[window[odd]] == kind) continue;
        for (const GemCell beside : {window[odd] - across, window[odd] + across}) {
            if (kindAt(grid, beside) == kind) moves.push_back({beside, window[odd]});
        }
    }
    return moves;
}

}  // namespace

bool admitsGemPuzzle(int rows, int columns, int kinds) {
    return kinds >= kFewestKinds && std::min(rows, columns) >= 2 && std::max(rows, columns) >= kShortestLine;
}

GemKinds generatePuzzle(int rows, int columns, int kinds) {
    GemKinds grid(rows, columns);
    for (const GemCell cell : grid.cells()) {
        // Any three cells in a line hold one of these unlike pairs.
        std::vector<int> excluded;
        // The cells above and to the left have been dealt already, as cells() goes row by row.
        // Rows 2, 3 and 4, for example, contain the unlike pair 3 and 4.
        if (cell.row % 2 == 0) excluded.push_back(grid[cell - kDown]);
        if (cell.column % 2 == 0) excluded.push_back(grid[cell - kRight]);
        grid[cell] = createNotRepeatedRandom(kinds, excluded);
    }
    return grid;
}

bool areNeighbours(GemCell one, GemCell other) {
    return std::abs(one.row - other.row) + std::abs(one.column - other.column) == 1;
}

std::vector<GemLine> getExplosionGroups(const GemKinds& grid) {
    std::vector<GemLine> lines;
    for (const GemCell along : {kRight, kDown}) {
        for (const GemCell first : scanOrder(grid, along)) {
            // A run is taken up at its first cell alone, so 4 4 4 4 gives one line of four and not
            // two of three.
            if (grid[first] == kNoGem || kindAt(grid, first - along) == grid[first]) continue;
            GemLine run;
            for (GemCell cell = first; kindAt(grid, cell) == grid[first]; cell = cell + along) run.push_back(cell);
            if (std::ssize(run) >= kShortestLine) lines.push_back(std::move(run));
        }
    }
    return lines;
}

std::vector<GemMove> getPuzzleSolutions(const GemKinds& grid) {
    std::vector<GemMove> moves;
    for (const GemCell along : {kRight, kDown}) {
        for (const GemCell first : scanOrder(grid, along)) {
            const Window window{first, first + along, first + along + along};
            // The window starts on the board and runs right or down, so its last cell is the one
            // that can fall outside.
            if (!grid.contains(window.back())) continue;
            for (const GemMove move : groupHasSolution(grid, window, along == kRight ? kDown : kRight))
                moves.push_back(move);
        }
    }
    return moves;
}

// Tries the swaps on its own copy of the grid, so the caller's stays as it was. Right and down
// suffice, since every neighbouring pair is met from its left or upper cell.
std::optional<GemMove> findAnySolution(GemKinds grid) {
    for (const GemCell cell : grid.cells()) {
        for (const GemCell next : {cell + kRight, cell + kDown}) {
            if (!grid.contains(next)) continue;
            std::swap(grid[cell], grid[next]);
            if (!getExplosionGroups(grid).empty()) return GemMove{cell, next};
            std::swap(grid[cell], grid[next]);
        }
    }
    return std::nullopt;
}

std::vector<GemMove> letGemsFall(GemKinds& grid) {
    std::vector<GemMove> falls;
    for (int column = 1; column <= grid.columns(); ++column) {
        int gaps = 0;
        for (GemCell cell{grid.rows(), column}; cell.row >= 1; --cell.row) {
            if (grid[cell] == kNoGem) {
                ++gaps;
            } else if (gaps > 0) {
                // The gem drops by the number of gaps below it. From the top, 2 0 3 0 becomes 0 0
                // 2 3: the 3 moves from row 3 to 4, and the 2 from row 1 to 3.
                falls.push_back({cell, {cell.row + gaps, column}});
                std::swap(grid[cell], grid[falls.back().to]);
            }
        }
    }
    return falls;
}

// Three gems add 1, four add 2 and five add 3.
int comboGain(const GemLine& line) { return 1 + static_cast<int>(line.size()) - kShortestLine; }

}  // namespace lumka
