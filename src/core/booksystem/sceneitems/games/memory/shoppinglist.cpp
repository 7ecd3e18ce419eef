/*
 * Holds the difficulty table of the shopping game, draws a random list from a row of it, and
 * compares basket counts with such a list.
 */
#include "core/booksystem/sceneitems/games/memory/shoppinglist.h"

#include <algorithm>
#include <array>

#include "core/libs/tablehelper.h"
#include "core/namespace.h"
#include "platform/base/random.h"

namespace lumka {

ShoppingRound shoppingRound(int round) {
    static constexpr std::array<ShoppingRound, 6> kRounds{
        {{1, 3, 1, 200}, {2, 2, 1, 200}, {2, 3, 1, 200}, {3, 2, 1, 180}, {3, 3, 1, 180}, {4, 2, 0.9f, 140}}};
    // Round 9 gives min(9, 6) - 1 = 5, the last row. The round must be at least 1, since 0 would
    // wrap around below the first.
    return kRounds[std::min(static_cast<std::size_t>(round), kRounds.size()) - 1];
}

ShoppingList drawShoppingList(const ShoppingRound& round, int kindsOnShelf) {
    ShoppingList list;
    // Taking kinds from a shuffled run without repeats keeps the entries distinct; a shelf with
    // too few kinds gives a shorter list.
    for (const int kind : unsortedTable(kindsOnShelf)) {
        if (std::ssize(list) < round.kinds) list.push_back({kind, rng().between(1, round.largestQuantity)});
    }
    return list;
}

const ShoppingEntry* getSolutionFromId(const ShoppingList& list, int kind) {
    const auto found = std::ranges::find(list, kind, &ShoppingEntry::pId);
    return found == list.end() ? nullptr : &*found;
}

bool holdsExactly(const std::vector<int>& counts, const ShoppingList& list) {
    for (int kind = 1; const int count : counts) {
        const ShoppingEntry* entry = getSolutionFromId(list, kind++);
        // A kind that is not listed must have a count of 0, so extra goods fail too.
        if (count != (entry ? entry->pNumber : 0)) return false;
    }
    return true;
}

}  // namespace lumka
