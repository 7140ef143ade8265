#include "numeric/rounding.h"

#include <cmath>

namespace {
// 10^n, exact as a double up to 10^22; the table spares the solvers a pow
// for the two decimals they round to on every calculation.
double power_of_ten(int n) {
    static constexpr double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    if (n >= 0 && n < static_cast<int>(sizeof table / sizeof table[0])) return table[n];
    return std::pow(10.0, n);
}
}  // namespace

double round_to(double value, int decimals) {
    if (!(value < 19999999.0)) return value;
    double p = power_of_ten(decimals);
    double scaled = value * p + 0.5;
    if (!(std::fabs(scaled) < 9.0e18)) return value;
    return static_cast<double>(static_cast<long>(scaled)) / p;
}
