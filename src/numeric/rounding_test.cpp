/*
 * Checks decimal rounding on both sides of its limits, and the coefficient order of polynomial
 * evaluation, against hand-worked values.
 */
#include "numeric/rounding.h"

#include <gtest/gtest.h>

#include <array>

#include "numeric/polynomial.h"

namespace {

TEST(RoundTo, RoundsHalfUpBelowTheLimit) {
    struct Case { double value; int decimals; double expected; };
    // 1e300 stops at the 19999999 limit; -1e300 passes that test and comes back unchanged because
    // its scaled form exceeds 9.0e18.
    const Case cases[] = {
        {2.346, 2, 2.35}, {2.344, 2, 2.34}, {25000000.0, 2, 25000000.0}, {19999998.4, 0, 19999998.0},
        {0.5, 0, 1.0}, {1e300, 2, 1e300}, {-1e300, 2, -1e300},
    };
    for (const Case& k : cases) EXPECT_DOUBLE_EQ(round_to(k.value, k.decimals), k.expected) << k.value;
}

TEST(Polynomial, LowestPowerFirst) {
    // 1 - 2x + 3x^2 at x = 2: 1 - 4 + 12.
    EXPECT_DOUBLE_EQ(polynomial(std::array<double, 3>{1.0, -2.0, 3.0}, 2.0), 9.0);
}

}  // namespace
