/*
 * Follows the straight line through the two newest points to its zero, calling f once per step.
 */
#include "sizing/secant.h"

#include <cmath>

double secant_solve(double x0, double x1, double (*f)(double), double tol) {
    double f0 = f(x0);
    double f1 = f(x1);
    // A NaN residual makes this comparison false, ending the loop.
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
