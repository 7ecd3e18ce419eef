// Deals the elements of a list one by one, going round for ever.
#pragma once

#include <cassert>

#include "core/libs/tablehelper.h"

namespace lumka {

enum class Shuffle { Never, Once, EveryPass };

template <class T>
class ShuffledCycle {
public:
    ShuffledCycle() = default;
    ShuffledCycle(std::vector<T> items, Shuffle shuffle)
        : pItems(shuffle == Shuffle::Never ? std::move(items) : unsortTable(items)), pShuffle(shuffle) {}

    /// In the order of the current pass.
    const std::vector<T>& items() const { return pItems; }
    bool empty() const { return pItems.empty(); }

    /// The list must not be empty.
    T next() {
        assert(!empty());
        if (pIndex == pItems.size()) {
            pIndex = 0;
            if (pShuffle == Shuffle::EveryPass) pItems = unsortTable(pItems);
        }
        return pItems[pIndex++];
    }

private:
    std::vector<T> pItems;
    Shuffle pShuffle = Shuffle::Never;
    std::size_t pIndex = 0;
};

}  // namespace lumka
