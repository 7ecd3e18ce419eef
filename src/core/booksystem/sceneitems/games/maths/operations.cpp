/*
 * Draws sums with whole numbers of at least 1 and, on request, a second expression with the same
 * value. `createComplexOperation` picks a kind, makes sure that kind still has an unused result,
 * then redraws until it finds one. The caller's `oldOperations` is the only memory between calls.
 */
#include "core/booksystem/sceneitems/games/maths/operations.h"

#include <algorithm>

namespace lumka {
namespace {

using engine::Random;

bool isUsed(int result, const std::vector<Operation>& operations) {
    return std::ranges::find(operations, result, &Operation::c) != operations.end();
}

// Covers every result `drawOperation` can reach: with `max` 5, additions give 2 to 5 and
// subtractions 1 to 4. Used results count whichever kind produced them.
bool hasResultLeft(OperationType type, int max, const std::vector<Operation>& used) {
    const bool adds = type == OperationType::Addition;
    const int highest = adds ? max : max - 1;
    for (int result = adds ? 2 : 1; result <= highest; ++result) {
        if (!isUsed(result, used)) return true;
    }
    return false;
}

/// Either kind splits a whole into two parts.
Operation drawOperation(OperationType type, int max, Random& random) {
    const int whole = random.between(kSmallestMax, max);
    // Stops at `whole - 1` so that neither part is 0. A whole of 7 and a part of 3 give 3 + 4 = 7
    // or 7 - 3 = 4.
    const int part = random.between(1, whole - 1);
    if (type == OperationType::Addition) return {type, part, whole - part, whole};
    return {type, whole, part, whole - part};
}

// For additions, 2 and 3 can only be split as 1 + 1 and 1 + 2, while 4 has both 1 + 3 and 2 + 2.
int smallestResultWithEquation(OperationType type) { return type == OperationType::Addition ? 4 : 2; }

}  // namespace

std::string Operation::text() const {
    return std::to_string(a) + (type == OperationType::Addition ? '+' : '-') + std::to_string(b);
}

Operation createComplexOperation(const std::vector<OperationType>& operationTypes,
                                 const std::vector<ResultType>& resultTypes, int max,
                                 std::vector<Operation>& oldOperations, Random& random) {
    max = std::max(max, kSmallestMax);
    const OperationType type = random.pick(operationTypes);
    // Without this the redraw loop below would never end once every result was used.
    if (!hasResultLeft(type, max, oldOperations)) oldOperations.clear();

    Operation drawn = drawOperation(type, max, random);
    while (isUsed(drawn.c, oldOperations)) drawn = drawOperation(type, max, random);
    oldOperations.push_back(drawn);

    if (random.pick(resultTypes) == ResultType::Operation && drawn.c >= smallestResultWithEquation(type))
        drawn.equation = createEquationFromResult(operationTypes, drawn.c, drawn.a, drawn.b, max, random);
    return drawn;
}

std::optional<std::string> createEquationFromResult(const std::vector<OperationType>& operationTypes, int result, int a,
                                                    int b, int max, Random& random) {
    // Drawn afresh, so a subtraction may be answered by an addition.
    const OperationType type = random.pick(operationTypes);
    std::vector<Operation> candidates;
    if (type == OperationType::Addition) {
        const auto isNew = [a, b](int operand) { return operand != a && operand != b; };
        for (int x = 1; x < result; ++x) {
            // For 1 + 4 = 5 this leaves 2+3 and 3+2.
            if (isNew(x) && isNew(result - x)) candidates.push_back({type, x, result - x, result});
        }
    } else {
        // For 7 - 3 = 4 with `max` 8 this gives 5-1, 6-2 and 8-4. A result equal to `max` leaves
        // nothing.
        for (int x = result + 1; x <= max; ++x) {
            if (x != a) candidates.push_back({type, x, x - result, result});
        }
    }
    if (candidates.empty()) return std::nullopt;
    return random.pick(candidates).text();
}

}  // namespace lumka
