// Root of a function of one variable by the secant method.
#pragma once

// Passes of the secant method before it gives up and returns its last point.
inline constexpr int secant_max_passes = 100;

// Starting from the points x0 and x1, returns the last point whose residual
// f(x) lies within tol.  When the residuals stop changing (f1 == f0), the
// next point is not finite, or secant_max_passes passes are used up, the last
// point evaluated is returned.
double secant_solve(double x0, double x1, double (*f)(double), double tol);
