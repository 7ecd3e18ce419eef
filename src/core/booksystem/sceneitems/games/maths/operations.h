// Random additions and subtractions for the arithmetic games.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace lumka {

/// The smallest `max` of an operation: 1 + 1 and 2 - 1 need this much room.
inline constexpr int kSmallestMax = 2;

enum class OperationType { Addition, Subtraction };

/// Whether an answer is a number or another expression of the same value.
enum class ResultType { Value, Operation };

struct Operation {
    OperationType type = OperationType::Addition;
    int a = 0;
    int b = 0;
    int c = 0;
    /// The answer, such as "1+3", when it is not the plain value `c`.
    std::optional<std::string> equation;

    /// Such as "7-3".
    std::string text() const;
};

/// Draws an operation within `max` whose result is not in `oldOperations`, and appends it there. When its kind has
/// no result left, the record starts afresh. Neither list of types may be empty.
Operation createComplexOperation(const std::vector<OperationType>& operationTypes,
                                 const std::vector<ResultType>& resultTypes, int max,
                                 std::vector<Operation>& oldOperations, engine::Random& random);

/// Another expression for `result` that avoids the operands `a` and `b`; nothing when the kind drawn has none.
std::optional<std::string> createEquationFromResult(const std::vector<OperationType>& operationTypes, int result, int a,
                                                    int b, int max, engine::Random& random);

}  // namespace lumka
