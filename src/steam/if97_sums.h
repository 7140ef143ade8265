// The sums of IAPWS-IF97: successive integer powers of the bases, and a sum
// of terms n x^I y^J with its first and second derivatives.  Integer powers
// come from tables of successive products instead of pow(): faster, and as
// close for exponents down to -41.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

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

// Which exponents Lo .. Hi a sum uses, with every exponent a power by
// halving needs on its way (k / 2, k / 4, ...).
template <int Lo, int Hi>
struct ExponentSet {
    std::array<bool, static_cast<std::size_t>(Hi - Lo + 1)> used{};
    constexpr bool operator[](int k) const { return used[static_cast<std::size_t>(k - Lo)]; }
    constexpr void add(int k) {
        for (; k != 0; k /= 2) used[static_cast<std::size_t>(k - Lo)] = true;
        used[static_cast<std::size_t>(-Lo)] = true;
    }
};
// Every exponent Lo .. Hi.
template <int Lo, int Hi>
struct AllExponents {
    static constexpr ExponentSet<Lo, Hi> set = [] {
        ExponentSet<Lo, Hi> s;
        for (int k = Lo; k <= Hi; ++k) s.add(k);
        return s;
    }();
};

// x^k for the exponents of a set, Lo <= 0 <= Hi.  Each power is the square
// of the one of half its exponent (times x for an odd one): the products
// form short chains that run side by side instead of one chain of up to 58
// products.  The filling is unrolled at compile time and leaves out the
// exponents the set does not hold.
template <int Lo, int Hi, const ExponentSet<Lo, Hi>& Used = AllExponents<Lo, Hi>::set>
class Powers {
public:
    explicit Powers(double x) {
        fill<1>(x, std::make_integer_sequence<int, Hi + 1>{});
        if constexpr (Lo < 0) fill<-1>(1.0 / x, std::make_integer_sequence<int, -Lo + 1>{});
    }
    double operator[](int k) const { return p_[static_cast<std::size_t>(k - Lo)]; }

private:
    double& at(int k) { return p_[static_cast<std::size_t>(k - Lo)]; }
    // at(Sign k) = x^k, for k = 0, 1, 2, ...
    template <int Sign, int... K>
    void fill(double x, std::integer_sequence<int, K...>) {
        (
            [&] {
                if constexpr (Used[Sign * K]) {
                    if constexpr (K == 0)
                        at(0) = 1.0;
                    else if constexpr (K == 1)
                        at(Sign) = x;
                    else if constexpr (K % 2 == 0)
                        at(Sign * K) = at(Sign * (K / 2)) * at(Sign * (K / 2));
                    else
                        at(Sign * K) = at(Sign * (K / 2)) * at(Sign * (K / 2)) * x;
                }
            }(),
            ...);
    }
    std::array<double, static_cast<std::size_t>(Hi - Lo + 1)> p_;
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
    static constexpr ExponentSet<i_lo, i_hi> i_used = [] {
        ExponentSet<i_lo, i_hi> s;
        for (const auto& t : Table) s.add(t.I);
        return s;
    }();
    static constexpr ExponentSet<j_lo, j_hi> j_used = [] {
        ExponentSet<j_lo, j_hi> s;
        for (const auto& t : Table) s.add(t.J);
        return s;
    }();
    using X = Powers<i_lo, i_hi, i_used>;
    using Y = Powers<j_lo, j_hi, j_used>;
};

// A term with the factors of its derivatives, worked out at compile time:
// n, n I, n I (I - 1), n J, n J (J - 1), n I J.
struct DerivedTerm {
    int I, J;
    double n, ni, nii, nj, njj, nij;
};
template <const auto& Table>
constexpr auto derived_terms() {
    std::array<DerivedTerm, Table.size()> d{};
    for (std::size_t k = 0; k < Table.size(); ++k) {
        const tables::Term& t = Table[k];
        d[k] = {t.I, t.J, t.n, t.n * t.I, t.n * t.I * (t.I - 1), t.n * t.J, t.n * t.J * (t.J - 1), t.n * t.I * t.J};
    }
    return d;
}
template <const auto& Table>
inline constexpr auto derived = derived_terms<Table>();

// sum n x^I y^J with all first and second derivatives, unrolled at compile
// time over the table.
template <const auto& Table>
Derivatives sum_with_derivatives(double x, double y) {
    using P = TablePowers<Table>;
    const typename P::X xp(x);
    const typename P::Y yp(y);
    constexpr const auto& terms = derived<Table>;
    double s = 0.0, si = 0.0, sii = 0.0, sj = 0.0, sjj = 0.0, sij = 0.0;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((s += terms[K].n * xp[terms[K].I] * yp[terms[K].J],
          si += terms[K].ni * xp[terms[K].I] * yp[terms[K].J],
          sii += terms[K].nii * xp[terms[K].I] * yp[terms[K].J],
          sj += terms[K].nj * xp[terms[K].I] * yp[terms[K].J],
          sjj += terms[K].njj * xp[terms[K].I] * yp[terms[K].J],
          sij += terms[K].nij * xp[terms[K].I] * yp[terms[K].J]),
         ...);
    }(std::make_index_sequence<terms.size()>{});
    const double ix = 1.0 / x, iy = 1.0 / y;
    return {s, si * ix, sii * ix * ix, sj * iy, sjj * iy * iy, sij * ix * iy};
}

// sum n I x^I y^J and sum n I (I - 1) x^I y^J: x f_x and x^2 f_xx alone
// (the pressure of region 3 and its slope).
template <const auto& Table>
std::pair<double, double> sum_x_derivatives(double x, double y) {
    using P = TablePowers<Table>;
    const typename P::X xp(x);
    const typename P::Y yp(y);
    constexpr const auto& terms = derived<Table>;
    double si = 0.0, sii = 0.0;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((si += terms[K].ni * xp[terms[K].I] * yp[terms[K].J], sii += terms[K].nii * xp[terms[K].I] * yp[terms[K].J]),
         ...);
    }(std::make_index_sequence<terms.size()>{});
    return {si, sii};
}

// sum n x^I y^J alone (the backward equations).
template <const auto& Table>
double sum_of(double x, double y) {
    using P = TablePowers<Table>;
    const typename P::X xp(x);
    const typename P::Y yp(y);
    double s = 0.0;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        ((s += Table[K].n * xp[Table[K].I] * yp[Table[K].J]), ...);
    }(std::make_index_sequence<Table.size()>{});
    return s;
}

}  // namespace if97::sums
