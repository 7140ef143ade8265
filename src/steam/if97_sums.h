// The sums of IAPWS-IF97: successive integer powers of the bases, and a sum
// of terms n x^I y^J with its first and second derivatives.  Integer powers
// come from tables of successive products instead of pow(): faster, and as
// close for exponents down to -41.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "steam/if97_tables.h"

namespace if97::sums {

// The lowest and highest exponent of a table (0 always inside the range).
template <typename Table, typename Field>
constexpr int lowest(const Table& table, Field field) {
    int lo = 0;
    for (const auto& t : table) lo = std::min(lo, static_cast<int>(t.*field));
    return lo;
}
template <typename Table, typename Field>
constexpr int highest(const Table& table, Field field) {
    int hi = 0;
    for (const auto& t : table) hi = std::max(hi, static_cast<int>(t.*field));
    return hi;
}

// x^Lo .. x^Hi, Lo <= 0 <= Hi.
template <int Lo, int Hi>
class Powers {
public:
    explicit Powers(double x) {
        p_[-Lo] = 1.0;
        for (int k = 1; k <= Hi; ++k) p_[k - Lo] = p_[k - 1 - Lo] * x;
        if constexpr (Lo < 0) {
            const double inv = 1.0 / x;
            for (int k = -1; k >= Lo; --k) p_[k - Lo] = p_[k + 1 - Lo] * inv;
        }
    }
    double operator[](int k) const { return p_[static_cast<std::size_t>(k - Lo)]; }

private:
    std::array<double, static_cast<std::size_t>(Hi - Lo + 1)> p_{};
};

// Sum of n x^I y^J and its derivatives with respect to x and y.
struct Derivatives {
    double f = 0.0;
    double fx = 0.0, fxx = 0.0;
    double fy = 0.0, fyy = 0.0;
    double fxy = 0.0;
};

// The powers of a table's two bases.
template <const auto& Table>
struct TablePowers {
    static constexpr int i_lo = lowest(Table, &tables::Term::I), i_hi = highest(Table, &tables::Term::I);
    static constexpr int j_lo = lowest(Table, &tables::Term::J), j_hi = highest(Table, &tables::Term::J);
    using X = Powers<i_lo, i_hi>;
    using Y = Powers<j_lo, j_hi>;
};

// sum n x^I y^J with all first and second derivatives.
template <const auto& Table>
Derivatives sum_with_derivatives(double x, double y) {
    using P = TablePowers<Table>;
    const typename P::X xp(x);
    const typename P::Y yp(y);
    double s = 0.0, si = 0.0, sii = 0.0, sj = 0.0, sjj = 0.0, sij = 0.0;
    for (const tables::Term& t : Table) {
        const double a = t.n * xp[t.I] * yp[t.J];
        const double ai = t.I * a;
        const double aj = t.J * a;
        s += a;
        si += ai;
        sii += (t.I - 1) * ai;
        sj += aj;
        sjj += (t.J - 1) * aj;
        sij += t.J * ai;
    }
    const double ix = 1.0 / x, iy = 1.0 / y;
    return {s, si * ix, sii * ix * ix, sj * iy, sjj * iy * iy, sij * ix * iy};
}

// sum n x^I y^J alone (the backward equations).
template <const auto& Table>
double sum_of(double x, double y) {
    using P = TablePowers<Table>;
    const typename P::X xp(x);
    const typename P::Y yp(y);
    double s = 0.0;
    for (const tables::Term& t : Table) s += t.n * xp[t.I] * yp[t.J];
    return s;
}

}  // namespace if97::sums
