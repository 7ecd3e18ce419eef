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
    return kRounds[std::min(static_cast<std::size_t>(round), kRounds.size()) - 1];
}

ShoppingList drawShoppingList(const ShoppingRound& round, int kindsOnShelf) {
    ShoppingList list;
    for (const int kind : unsortedTable(kindsOnShelf)) {
        if (std::ssize(list) < round.kinds) list.push_back({kind, rng().between(1, round.largestQuantity)});
    }
    return list;
}

bool holdsExactly(const std::vector<int>& counts, const ShoppingList& list) {
    std::vector<int> wanted(counts.size());
    for (const ShoppingEntry& entry : list) wanted.at(static_cast<std::size_t>(entry.pId - 1)) = entry.pNumber;
    return counts == wanted;
}

}  // namespace lumka
