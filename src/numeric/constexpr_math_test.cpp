#include "numeric/constexpr_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The roots are the correctly rounded ones: the same double as the library's
// square root (correctly rounded by IEEE 754), and for the cube root a double
// as near to the long-double root as any (a handful of the arguments lie so
// close to a midpoint that the long double cannot tell the neighbours apart).
TEST(ConstexprMath, RootsCorrectlyRounded) {
    std::mt19937_64 gen(20170401);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (int k = 0; k < 20000; ++k) {
        const double x = std::ldexp(mantissa(gen), exponent(gen));
        ASSERT_EQ(constexpr_math::sqrt(x), std::sqrt(x)) << x;
        const long double root = std::cbrt(static_cast<long double>(x));
        const double mine = constexpr_math::cbrt(x);
        ASSERT_LE(std::fabs(mine - root), std::fabs(static_cast<double>(root) - root)) << x;
    }
    static_assert(constexpr_math::sqrt(2.25) == 1.5 && constexpr_math::cbrt(3.375) == 1.5);
    static_assert(constexpr_math::sqrt(0.0) == 0.0 && constexpr_math::sqrt(-1.0) == 0.0);
}

TEST(ConstexprMath, Powers) {
    static_assert(constexpr_math::pow_int(2.0, 10) == 1024.0 && constexpr_math::pow_int(2.0, -2) == 0.25);
    static_assert(constexpr_math::pow_int(5.0, 0) == 1.0);
    static_assert(constexpr_math::pow_half(4.0, 3) == 8.0 && constexpr_math::pow_half(4.0, -1) == 0.5);
    static_assert(constexpr_math::pow_half(4.0, -3) == 0.125);
    EXPECT_NEAR(constexpr_math::pow_half(151.3183, 25), std::pow(151.3183, 12.5), 1e-14 * std::pow(151.3183, 12.5));
}

}  // namespace
