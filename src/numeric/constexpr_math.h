// Square and cube roots and integer powers usable in constant expressions,
// so that tables derived from published coefficients are computed by the
// compiler instead of at run time.  The roots are correctly rounded for
// positive finite arguments: Newton's method on a range-reduced argument,
// then the neighbour whose exact residual is the smallest (the residual
// computed in two-double arithmetic).  For 0 and negative arguments they
// return 0; tables never need those.
#pragma once

#include <initializer_list>

namespace constexpr_math {

namespace detail {

// a * b as hi + lo exactly (Dekker's product with Veltkamp's split).
struct TwoDouble {
    double hi;
    double lo;
};
constexpr TwoDouble split(double a) {
    constexpr double factor = 134217729.0;  // 2^27 + 1
    const double c = factor * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}
constexpr TwoDouble two_product(double a, double b) {
    const double p = a * b;
    const TwoDouble x = split(a), y = split(b);
    const double err = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, err};
}

constexpr double abs(double v) { return v < 0.0 ? -v : v; }

// x - y * y, accurate to a few units in the last place of the residual.
constexpr double square_residual(double x, double y) {
    const TwoDouble p = two_product(y, y);
    return (x - p.hi) - p.lo;
}
// x - y * y * y in the same way.
constexpr double cube_residual(double x, double y) {
    const TwoDouble p = two_product(y, y);
    const TwoDouble q = two_product(p.hi, y);
    return (x - q.hi) - (q.lo + p.lo * y);
}

// The spacing of doubles in [1, 2).
constexpr double unit_step = 2.220446049250313e-16;  // 2^-52

}  // namespace detail

constexpr double sqrt(double x) {
    if (!(x > 0.0)) return 0.0;
    // x = m 4^e with m in [1, 4): sqrt(x) = sqrt(m) 2^e, exactly scaled.
    double scale = 1.0;
    while (x >= 4.0) {
        x /= 4.0;
        scale *= 2.0;
    }
    while (x < 1.0) {
        x *= 4.0;
        scale /= 2.0;
    }
    double y = 0.5 * (x + 1.0);
    for (int i = 0; i < 8; ++i) y = 0.5 * (y + x / y);
    double best = y;
    for (const double c : {y - detail::unit_step, y + detail::unit_step})
        if (c >= 1.0 && c < 2.0 && detail::abs(detail::square_residual(x, c)) < detail::abs(detail::square_residual(x, best)))
            best = c;
    return best * scale;
}

constexpr double cbrt(double x) {
    if (!(x > 0.0)) return 0.0;
    // x = m 8^e with m in [1, 8): cbrt(x) = cbrt(m) 2^e.
    double scale = 1.0;
    while (x >= 8.0) {
        x /= 8.0;
        scale *= 2.0;
    }
    while (x < 1.0) {
        x *= 8.0;
        scale /= 2.0;
    }
    double y = 1.0 + (x - 1.0) / 7.0;
    for (int i = 0; i < 12; ++i) y -= (y * y * y - x) / (3.0 * y * y);
    double best = y;
    for (const double c : {y - detail::unit_step, y + detail::unit_step})
        if (c >= 1.0 && c < 2.0 && detail::abs(detail::cube_residual(x, c)) < detail::abs(detail::cube_residual(x, best)))
            best = c;
    return best * scale;
}

// b^n for an integer n by repeated squaring; b^0 = 1.
constexpr double pow_int(double b, int n) {
    if (n < 0) return 1.0 / pow_int(b, -n);
    double result = 1.0;
    double square = b;
    while (n > 0) {
        if (n & 1) result *= square;
        square *= square;
        n >>= 1;
    }
    return result;
}

// b^(h / 2) for an integer h: a half-integer power of a positive b.
constexpr double pow_half(double b, int h) {
    const int whole = h >= 0 ? h / 2 : -((-h + 1) / 2);
    const bool half = (h - 2 * whole) != 0;
    return pow_int(b, whole) * (half ? sqrt(b) : 1.0);
}

}  // namespace constexpr_math
