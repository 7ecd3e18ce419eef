/*
 * Checks the drawing of sums and differences whose results do not recur until all are used, and
 * the search for a second expression with the same result. Fixed seeds keep the draws repeatable.
 */
#include "core/booksystem/sceneitems/games/maths/operations.h"

#include <gtest/gtest.h>

#include <set>

namespace lumka {
namespace {

using enum OperationType;

TEST(Operations, UseEveryResultOnceAndThenStartAfresh) {
    engine::Random random(3);
    for (const OperationType type : {Addition, Subtraction}) {
        std::vector<Operation> old;
        for (int pass = 0; pass < 3; ++pass) {
            std::set<int> results;
            // Up to 10 there are nine results for either type: sums from 2 to 10, differences from
            // 1 to 9. Nine draws therefore use up a pass, and the list of old operations, kept
            // across passes, must not block the next one.
            for (int draw = 0; draw < 9; ++draw) {
                const Operation drawn = createComplexOperation({type}, {ResultType::Operation}, 10, old, random);
                EXPECT_EQ(drawn.c, type == Addition ? drawn.a + drawn.b : drawn.a - drawn.b);
                EXPECT_GE(std::min({drawn.a, drawn.b, drawn.c}), 1);
                EXPECT_LE(std::max(drawn.a, drawn.c), 10);
                // A sum of 3 is only 1+2 and a difference of 9 only 10-1, so neither has another
                // expression; 4 has both 1+3 and 2+2. A difference of 1 is expected to come
                // without one too.
                EXPECT_EQ(drawn.equation.has_value(), type == Addition ? drawn.c >= 4 : drawn.c >= 2 && drawn.c < 9);
                EXPECT_TRUE(results.insert(drawn.c).second);
            }
        }
    }
}

TEST(Operations, AnotherExpressionAvoidsTheOperandsOrDoesNotExist) {
    engine::Random random(3);
    EXPECT_EQ(createEquationFromResult({Addition}, 4, 1, 3, 6, random), "2+2");
    EXPECT_EQ(createEquationFromResult({Subtraction}, 4, 5, 1, 6, random), "6-2");
    // Within 6 no difference makes 6, since 7-1 is out of range. In the cases below, the
    // expressions left, 1+1, 1+2 and 6-1, each use an operand to be avoided.
    EXPECT_FALSE(createEquationFromResult({Subtraction}, 6, 2, 4, 6, random));
    EXPECT_FALSE(createEquationFromResult({Addition}, 2, 3, 1, 6, random));
    EXPECT_FALSE(createEquationFromResult({Addition}, 3, 5, 2, 6, random));
    EXPECT_FALSE(createEquationFromResult({Subtraction}, 5, 6, 1, 6, random));
}

}  // namespace
}  // namespace lumka
