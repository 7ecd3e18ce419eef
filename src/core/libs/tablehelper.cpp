/*
 * Makes random orders and sequences of the numbers from 1 to n, and splits text.
 */
#include "core/libs/tablehelper.h"

#include <numeric>

#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace lumka {
namespace {

std::vector<int> oneTo(int n) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

}  // namespace

std::vector<int> unsortedTable(int n) {
    std::vector<int> order = oneTo(n);
    // The list starts sorted, so it is shuffled at least once, and again while chance restores 1
    // to n. Below two numbers no other order exists, and the loop would never end.
    while (n >= 2 && std::ranges::is_sorted(order)) {
        for (int last = n - 1; last > 0; --last)
            std::iter_swap(order.begin() + last, order.begin() + rng().between(0, last));
    }
    return order;
}

std::vector<int> randomSequence(int length, int n) {
    std::vector<int> sequence;
    // Two or more numbers without a repeat need n of at least 2, a single one needs 1; otherwise
    // the loop below could not finish.
    if (n < std::min(length, 2)) return sequence;
    while (std::ssize(sequence) < length) {
        const int number = rng().between(1, n);
        if (sequence.empty() || number != sequence.back()) sequence.push_back(number);
    }
    return sequence;
}

std::optional<std::vector<std::string>> explode(std::string_view text, std::string_view separator) {
    if (separator.empty()) return std::nullopt;
    return split(text, separator);
}

std::optional<int> randomNotRepeated(const std::vector<int>& used, int n) {
    std::vector<int> left = oneTo(n);
    for (const int number : used) std::erase(left, number);
    if (left.empty()) return std::nullopt;
    return rng().pick(left);
}

}  // namespace lumka
