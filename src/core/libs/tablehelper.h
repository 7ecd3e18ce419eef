// Random orders and small operations on lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/namespace.h"

namespace lumka {

/// The numbers 1 to n in a random order, which for two or more is never 1, 2, ..., n itself.
std::vector<int> unsortedTable(int n);

/// The elements in the order of `unsortedTable`.
template <class T>
std::vector<T> unsortTable(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const int position : unsortedTable(static_cast<int>(list.size())))
        shuffled.push_back(list[static_cast<std::size_t>(position - 1)]);
    return shuffled;
}

/// `length` numbers from 1 to n, of which none follows itself. Empty when there is no such sequence.
std::vector<int> randomSequence(int length, int n);

/// The pieces between the separators, empty ones too; nothing for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view text, std::string_view separator);

/// A number from 1 to n that is not among `used`; nothing when none is left.
std::optional<int> randomNotRepeated(const std::vector<int>& used, int n);

/// Removes the first element that equals `value` and gives its index.
template <class T>
std::optional<std::size_t> removeItem(std::vector<T>& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - list.begin());
    list.erase(found);
    return index;
}

/// The number of its keys, or of its elements.
template <class Table>
std::size_t getLength(const Table& table) {
    return std::size(table);
}

/// Appends the second list to the first, which may be the same list, and gives the first.
template <class T>
std::vector<T>& merge(std::vector<T>& first, const std::vector<T>& second) {
    const std::size_t count = second.size();
    // Reserved first, so that a list merged with itself is not moved while it is read.
    first.reserve(first.size() + count);
    for (std::size_t i = 0; i < count; ++i) first.push_back(second[i]);
    return first;
}

}  // namespace lumka
