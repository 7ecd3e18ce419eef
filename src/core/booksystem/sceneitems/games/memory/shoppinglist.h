// The lists of the shopping game: what each round asks for, and whether a basket holds it.
#pragma once

#include <vector>

namespace lumka {

struct ShoppingEntry {
    /// The kind of goods, by its place on the shelf from 1.
    int pId = 0;
    int pNumber = 0;
};

using ShoppingList = std::vector<ShoppingEntry>;

struct ShoppingRound {
    int kinds = 0;
    int largestQuantity = 0;
    float rowScale = 1;
    float rowSpacing = 0;
};

/// Rounds count from 1; those beyond the table are like its last.
ShoppingRound shoppingRound(int round);

/// Every entry is of a different kind.
ShoppingList drawShoppingList(const ShoppingRound& round, int kindsOnShelf);

/// Null when the list does not ask for that kind.
const ShoppingEntry* getSolutionFromId(const ShoppingList& list, int kind);

/// Whether the counts, kind by kind, are the listed quantities and nothing else.
bool holdsExactly(const std::vector<int>& counts, const ShoppingList& list);

}  // namespace lumka
