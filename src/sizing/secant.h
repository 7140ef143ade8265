// Root of a function of one variable by the secant method.
#pragma once

#include <cmath>

// Passes of the secant method before it gives up and returns its last point.
inline constexpr int secant_max_passes = 100;

// Starting from the points x0 and x1, returns the last point whose residual
// f(x) lies within tol.  When the residuals stop changing (f1 == f0), the
// next point is not finite, or secant_max_passes passes are used up, the last
// point evaluated is returned.
template <typename Residual>
double secant_solve(double x0, double x1, Residual f, double tol) {
    double f0 = f(x0);
    double f1 = f(x1);
    for (int pass = 1; std::fabs(f1) > tol && pass < secant_max_passes; ++pass) {
        if (f1 == f0) break;  // flat residual: no further point to take
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        if (!std::isfinite(x2)) break;
        x0 = x1;
        f0 = f1;
        x1 = x2;
        f1 = f(x1);
    }
    return x1;
}
