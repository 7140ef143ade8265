// AGA-8 DETAIL (AGA Report No. 8, 2017, Part 1).
//
// The molar residual Helmholtz energy of the 58 terms,
//     a_r/(RT) = sum_1^18 B_n T^-u_n rho - sum_13^18 C*_n T^-u_n rho_r
//              + sum_13^58 C*_n T^-u_n rho_r^b_n exp(-c_n rho_r^k_n),
// rho_r = K^3 rho, is evaluated in three stages of falling cost:
//  - the gas: the mixing rules of K, U, G, Q, F and the B_n, from component
//    and pair coefficients the compiler computes (every B_nij depends on the
//    pair and the term only, and factorizes where E*_ij = G*_ij = 1);
//  - the temperature: the coefficients C*_n T^-u_n summed over the terms that
//    share b_n and k_n (24 groups), weighted for the temperature derivatives;
//  - the density: the 24 groups, four exponentials.
#include "fluids/aga8_detail.h"

#include <cmath>
#include <cstddef>

#include "fluids/aga8_detail_tables.h"
#include "fluids/natural_gas_ideal.h"
#include "numeric/constexpr_math.h"

namespace {

namespace cm = constexpr_math;

constexpr int n_comp = natural_gas_component_count;
constexpr int n_terms = 58;
constexpr int n_virial = 18;     // terms with a second-virial part
constexpr int first_density = 12;  // terms 13..58 (index 12..) have C*_n
constexpr double r_gas = detail_gas_constant;

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// u_n as twice an integer (every u_n is a half-integer).
constexpr int twice_u(int n) { return static_cast<int>(detail_terms[at(n)].u * 2.0); }
constexpr bool u_half_integral() {
    for (int n = 0; n < n_terms; ++n)
        if (twice_u(n) != detail_terms[at(n)].u * 2.0) return false;
    return true;
}
static_assert(u_half_integral());

// ---- the composition-independent constants ----

// The binary parameters of a pair as a full symmetric table (1 where the
// published table lists nothing).
struct PairParameters {
    double e = 1.0, u = 1.0, k = 1.0, g = 1.0;
};
using PairTable = std::array<std::array<PairParameters, n_comp>, n_comp>;
constexpr PairTable build_pair_table() {
    PairTable t{};
    for (const DetailBinaryParameters& b : detail_binary_parameters) {
        const PairParameters p{b.e, b.u, b.k, b.g};
        t[at(b.i - 1)][at(b.j - 1)] = p;
        t[at(b.j - 1)][at(b.i - 1)] = p;
    }
    return t;
}
constexpr PairTable pair_parameters = build_pair_table();

// K_i^(5/2) and E_i^(5/2).
struct ComponentPowers {
    std::array<double, n_comp> k25{}, e25{};
};
constexpr ComponentPowers build_component_powers() {
    ComponentPowers p{};
    for (int i = 0; i < n_comp; ++i) {
        p.k25[at(i)] = cm::pow_half(detail_component_parameters[at(i)].k, 5);
        p.e25[at(i)] = cm::pow_half(detail_component_parameters[at(i)].e, 5);
    }
    return p;
}
constexpr ComponentPowers component_powers = build_component_powers();

// The pair terms of the size, energy and orientation mixing rules, for the
// listed pairs only (the others are 0):
//   dk = (K_ij^5 - 1)(K_i K_j)^(5/2), du = (U_ij^5 - 1)(E_i E_j)^(5/2),
//   dg = (G*_ij - 1)(G_i + G_j)/2.
struct MixingPair {
    int i = 0, j = 0;
    double dk = 0.0, du = 0.0, dg = 0.0;
};
constexpr std::array<MixingPair, detail_binary_parameters.size()> build_mixing_pairs() {
    std::array<MixingPair, detail_binary_parameters.size()> m{};
    for (std::size_t p = 0; p < m.size(); ++p) {
        const DetailBinaryParameters& b = detail_binary_parameters[p];
        const DetailComponentParameters& ci = detail_component_parameters[at(b.i - 1)];
        const DetailComponentParameters& cj = detail_component_parameters[at(b.j - 1)];
        m[p] = {b.i - 1, b.j - 1, (cm::pow_int(b.k, 5) - 1.0) * cm::pow_half(ci.k * cj.k, 5),
                (cm::pow_int(b.u, 5) - 1.0) * cm::pow_half(ci.e * cj.e, 5), (b.g - 1.0) * (ci.g + cj.g) / 2.0};
    }
    return m;
}
constexpr auto mixing_pairs = build_mixing_pairs();

// B_n = sum_i sum_j x_i x_j B_nij (terms 1..18) with
//   B_nij = a_n E_ij^u_n (K_i K_j)^(3/2) phi_g phi_q phi_f phi_s phi_w,
//   E_ij = E*_ij (E_i E_j)^(1/2), phi_g = G*_ij (G_i + G_j)/2,
//   phi_q = Q_i Q_j, phi_f = F_i F_j, phi_s = S_i S_j, phi_w = W_i W_j.
// Where E*_ij = G*_ij = 1 the pair term factorizes: B_nij = a_n y_ni y_nj
// (times (G_i + G_j)/2 for a term with g_n = 1), y_ni = E_i^(u_n/2) K_i^(3/2)
// times Q_i, F_i, S_i, W_i as the flags ask.  So
//   B_n = a_n S_n^2            (g_n = 0),   B_n = a_n S_n SG_n   (g_n = 1),
//   S_n = sum x_i y_ni, SG_n = sum x_i y_ni G_i,
// plus, for the pairs whose E*_ij or G*_ij differ from 1, the difference
// 2 x_i x_j (B_nij - B_nij as if factorized).  Both parts come from tables
// the compiler computes.
constexpr int h_virial(int n) { return twice_u(n); }

// E^(h/4) for the quarter-integer exponents u_n / 2.
constexpr double quarter_power(double e, int h) {
    const double root = cm::sqrt(e), fourth = cm::sqrt(root);
    const int whole = h >= 0 ? h / 4 : -((-h + 3) / 4);
    const int rest = h - 4 * whole;  // 0..3
    return cm::pow_int(e, whole) * (rest & 2 ? root : 1.0) * (rest & 1 ? fourth : 1.0);
}

using VirialFactors = std::array<std::array<double, n_virial>, n_comp>;  // [i][n]
constexpr VirialFactors build_virial_factors() {
    VirialFactors y{};
    for (int n = 0; n < n_virial; ++n) {
        const DetailTermCoefficients& term = detail_terms[at(n)];
        for (int i = 0; i < n_comp; ++i) {
            const DetailComponentParameters& c = detail_component_parameters[at(i)];
            double v = quarter_power(c.e, h_virial(n)) * cm::pow_half(c.k, 3);
            if (term.q == 1) v *= c.q;
            if (term.f == 1) v *= c.f;
            if (term.s == 1) v *= c.s;
            if (term.w == 1) v *= c.w;
            y[at(i)][at(n)] = v;
        }
    }
    return y;
}
constexpr VirialFactors virial_factors = build_virial_factors();

// The terms 1..18 with g_n = 1.
constexpr int count_g_terms() {
    int k = 0;
    for (int n = 0; n < n_virial; ++n) k += detail_terms[at(n)].g;
    return k;
}
constexpr std::array<int, count_g_terms()> build_g_terms() {
    std::array<int, count_g_terms()> list{};
    int k = 0;
    for (int n = 0; n < n_virial; ++n)
        if (detail_terms[at(n)].g == 1) list[at(k++)] = n;
    return list;
}
constexpr auto g_terms = build_g_terms();

// B_nij exactly as defined.
constexpr double pair_virial(int n, int i, int j) {
    const DetailTermCoefficients& term = detail_terms[at(n)];
    const DetailComponentParameters& ci = detail_component_parameters[at(i)];
    const DetailComponentParameters& cj = detail_component_parameters[at(j)];
    const PairParameters& p = pair_parameters[at(i)][at(j)];
    const double e_ij = p.e * cm::sqrt(ci.e * cj.e);
    const int h = h_virial(n);
    const int whole = h >= 0 ? h / 2 : -((-h + 1) / 2);
    const double e_u = cm::pow_int(e_ij, whole) * ((h - 2 * whole) != 0 ? cm::sqrt(e_ij) : 1.0);  // E_ij^u_n
    double b = term.a * e_u * cm::pow_half(ci.k * cj.k, 3);
    if (term.g == 1) b *= p.g * (ci.g + cj.g) / 2.0;
    if (term.q == 1) b *= ci.q * cj.q;
    if (term.f == 1) b *= ci.f * cj.f;
    if (term.s == 1) b *= ci.s * cj.s;
    if (term.w == 1) b *= ci.w * cj.w;
    return b;
}

// The pair differences are kept for the terms where they can be nonzero:
// every term whose B_nij involves E*_ij or G*_ij (u_n != 0 or g_n = 1).  The
// terms without flags other than g are held densely per pair (padded to an
// even count, so the loop runs in pairs of doubles); the few flagged ones
// (Q, F, S, W, nonzero for carbon dioxide, water, hydrogen sulfide and
// hydrogen only) as a list of their nonzero entries.
constexpr bool pair_dependent(int n) { return detail_terms[at(n)].u != 0.0 || detail_terms[at(n)].g == 1; }
constexpr bool flagged(int n) {
    const DetailTermCoefficients& t = detail_terms[at(n)];
    return t.q == 1 || t.f == 1 || t.s == 1 || t.w == 1;
}
constexpr int count_dense_terms() {
    int k = 0;
    for (int n = 0; n < n_virial; ++n)
        if (pair_dependent(n) && !flagged(n)) ++k;
    return k;
}
constexpr int dense_terms = count_dense_terms();
constexpr int dense_width = (dense_terms + 1) / 2 * 2;
constexpr std::array<int, dense_width> build_dense_term_list() {
    std::array<int, dense_width> list{};
    int k = 0;
    for (int n = 0; n < n_virial; ++n)
        if (pair_dependent(n) && !flagged(n)) list[at(k++)] = n;
    for (; k < dense_width; ++k) list[at(k)] = -1;  // padding
    return list;
}
constexpr auto dense_term_list = build_dense_term_list();

constexpr int count_corrected_pairs() {
    int k = 0;
    for (const DetailBinaryParameters& b : detail_binary_parameters)
        if (b.e != 1.0 || b.g != 1.0) ++k;
    return k;
}
constexpr int corrected_pairs = count_corrected_pairs();

// 2 (B_nij - a_n y_ni y_nj [(G_i + G_j)/2]) of a listed pair.
constexpr double pair_difference(int n, int i, int j) {
    const DetailTermCoefficients& term = detail_terms[at(n)];
    double factorized = term.a * virial_factors[at(i)][at(n)] * virial_factors[at(j)][at(n)];
    if (term.g == 1) factorized *= (detail_component_parameters[at(i)].g + detail_component_parameters[at(j)].g) / 2.0;
    return 2.0 * (pair_virial(n, i, j) - factorized);
}

struct DenseCorrection {
    int i = 0, j = 0;
    std::array<double, dense_width> d{};
};
struct FlaggedCorrection {
    int i = 0, j = 0, n = 0;
    double d = 0.0;
};
constexpr int max_flagged_corrections = 16;
struct VirialCorrections {
    std::array<DenseCorrection, corrected_pairs> dense{};
    std::array<FlaggedCorrection, max_flagged_corrections> flagged{};
    int flagged_count = 0;
};
constexpr VirialCorrections build_virial_corrections() {
    VirialCorrections v{};
    int k = 0;
    for (const DetailBinaryParameters& b : detail_binary_parameters) {
        if (b.e == 1.0 && b.g == 1.0) continue;
        DenseCorrection& c = v.dense[at(k++)];
        c.i = b.i - 1;
        c.j = b.j - 1;
        for (int m = 0; m < dense_width; ++m) {
            const int n = dense_term_list[at(m)];
            c.d[at(m)] = n < 0 ? 0.0 : pair_difference(n, c.i, c.j);
        }
        for (int n = 0; n < n_virial; ++n) {
            if (!pair_dependent(n) || !flagged(n)) continue;
            const double d = pair_difference(n, c.i, c.j);
            if (d != 0.0) v.flagged[at(v.flagged_count++)] = {c.i, c.j, n, d};
        }
    }
    return v;
}
constexpr VirialCorrections virial_corrections = build_virial_corrections();
static_assert(virial_corrections.flagged_count < max_flagged_corrections);

// The groups of the terms 13..58 that share b_n and k_n: their density
// functions rho_r^b exp(-rho_r^k) (c_n = 1 exactly where k_n > 0) are the
// same, so each density evaluation needs only one value per group.
struct TermGroup {
    int b = 0, k = 0;
    double b_real = 0.0, k_real = 0.0, kk_real = 0.0;  // b, k and k^2 as reals
};
constexpr int max_groups = 24;
struct TermGroups {
    std::array<TermGroup, max_groups> group{};
    std::array<int, n_terms> of_term{};  // the group of term n (n >= 13)
    int count = 0;
};
constexpr TermGroups build_groups() {
    TermGroups g{};
    for (int n = first_density; n < n_terms; ++n) {
        const DetailTermCoefficients& term = detail_terms[at(n)];
        int found = -1;
        for (int i = 0; i < g.count; ++i)
            if (g.group[at(i)].b == term.b && g.group[at(i)].k == term.k) found = i;
        if (found < 0) {
            found = g.count++;
            g.group[at(found)] = {term.b, term.k, static_cast<double>(term.b), static_cast<double>(term.k),
                                  static_cast<double>(term.k * term.k)};
        }
        g.of_term[at(n)] = found;
    }
    return g;
}
constexpr TermGroups term_groups = build_groups();
static_assert(term_groups.count == max_groups);

constexpr bool c_follows_k() {
    for (const DetailTermCoefficients& t : detail_terms)
        if (t.c != (t.k > 0 ? 1 : 0)) return false;
    return true;
}
static_assert(c_follows_k(), "c_n is 1 exactly where k_n > 0");

constexpr int max_b = 9, max_k = 4;
constexpr bool powers_within_bounds() {
    for (const DetailTermCoefficients& t : detail_terms)
        if (t.b < 0 || t.b > max_b || t.k < 0 || t.k > max_k) return false;
    return true;
}
static_assert(powers_within_bounds(), "the density powers b_n and k_n of the table fit the arrays");

// b^(h/2) for half-integer exponents h/2 between lo/2 and hi/2, from one
// square root and the integer powers by successive products.
template <int lo, int hi>
class HalfPowers {
public:
    explicit HalfPowers(double b) : root_(std::sqrt(b)) {
        whole_[zero] = 1.0;
        for (int k = zero + 1; k < count; ++k) whole_[at(k)] = whole_[at(k - 1)] * b;
        const double inverse = 1.0 / b;
        for (int k = zero - 1; k >= 0; --k) whole_[at(k)] = whole_[at(k + 1)] * inverse;
    }
    // b^(h/2) for h = 2 whole + half.
    double operator()(int whole, bool half) const {
        const double v = whole_[at(whole + zero)];
        return half ? v * root_ : v;
    }

private:
    static constexpr int floor_half(int h) { return h >= 0 ? h / 2 : -((-h + 1) / 2); }
    static constexpr int zero = -floor_half(lo);
    static constexpr int count = floor_half(hi) + zero + 1;
    std::array<double, count> whole_{};
    double root_;
};

// What each term needs at a temperature, worked out by the compiler: u_n as
// its whole part and a half, the weights u_n - 1 and u_n (u_n - 1), which of
// G, Q^2, F multiplies its C*_n (no term has more than one), its group.
enum Multiplier : int { by_one, by_g, by_q2, by_f };
struct TermConstants {
    double a = 0.0, u1 = 0.0, u2 = 0.0;
    int whole = 0;
    bool half = false;
    int multiplier = by_one;
    int group = 0;
};
constexpr std::array<TermConstants, n_terms> build_term_constants() {
    std::array<TermConstants, n_terms> c{};
    for (int n = 0; n < n_terms; ++n) {
        const DetailTermCoefficients& t = detail_terms[at(n)];
        const int h = twice_u(n);
        const int whole = h >= 0 ? h / 2 : -((-h + 1) / 2);
        const int flags = (n < first_density ? 0 : t.g + t.q + t.f);
        c[at(n)] = {t.a, t.u - 1.0, t.u * (t.u - 1.0), whole, h != 2 * whole,
                    n < first_density || flags == 0 ? by_one : t.g == 1 ? by_g : t.q == 1 ? by_q2 : by_f,
                    n < first_density ? 0 : term_groups.of_term[at(n)]};
    }
    return c;
}
constexpr auto term_constants = build_term_constants();
constexpr bool one_multiplier_each() {
    for (int n = first_density; n < n_terms; ++n)
        if (detail_terms[at(n)].g + detail_terms[at(n)].q + detail_terms[at(n)].f > 1) return false;
    return true;
}
static_assert(one_multiplier_each());
constexpr bool powers_in_range() {
    for (int n = 0; n < n_terms; ++n) {
        const int h = twice_u(n);
        if (n < n_virial && (h < -12 || h > 25)) return false;
        if (n >= first_density && (h < -26 || h > 46)) return false;
    }
    return true;
}
static_assert(powers_in_range(), "the exponents fit the power tables of at_temperature");

// ---- the temperature stage ----

// Sums over the terms at one temperature, each with the three weights 1,
// (u_n - 1) and u_n (u_n - 1): for a_r, its temperature derivative and its
// second.
struct Weighted {
    double w0 = 0.0, w1 = 0.0, w2 = 0.0;
    void add(double v, const TermConstants& c) {
        w0 += v;
        w1 += c.u1 * v;
        w2 += c.u2 * v;
    }
};
struct AtTemperature {
    double t = 0.0;
    Weighted virial;    // sum_1^18 B_n T^-u_n (times rho)
    Weighted reduced;   // sum_13^18 C*_n T^-u_n (times rho_r)
    std::array<Weighted, max_groups> group{};  // sum over the group of C*_n T^-u_n
};

AtTemperature at_temperature(const DetailGas& gas, double t) {
    AtTemperature a;
    a.t = t;
    // T^-u_n of the terms 1..18 (u from -6 to 12.5) and, for the terms 13..58,
    // C*_n T^-u_n = a_n (U/T)^u_n G^g Q^(2q) F^f (u from -13 to 23).
    const HalfPowers<-12, 25> t_inv(1.0 / t);
    const HalfPowers<-26, 46> u_over_t(gas.u / t);
    const std::array<double, 4> multiplier = {1.0, gas.g, gas.q * gas.q, gas.f};
    for (int n = 0; n < n_virial; ++n) {
        const TermConstants& c = term_constants[at(n)];
        a.virial.add(gas.b[at(n)] * t_inv(c.whole, c.half), c);
    }
    for (int n = first_density; n < n_terms; ++n) {
        const TermConstants& c = term_constants[at(n)];
        const double ct = c.a * u_over_t(c.whole, c.half) * multiplier[at(c.multiplier)];
        if (n < n_virial) a.reduced.add(ct, c);
        a.group[at(c.group)].add(ct, c);
    }
    return a;
}

// ---- the density stage ----

// The sums over the terms at one density (equations of s0..s2 in the
// residual part): s1 = sum s1_n, s2 = sum s2_n, s1_t = sum (u_n - 1) s1_n,
// s0_tt = sum u_n (u_n - 1) s0_n.
struct DensitySums {
    double s1 = 0.0, s2 = 0.0, s1_t = 0.0, s0_tt = 0.0;
};

template <bool with_temperature>
DensitySums density_sums(const AtTemperature& a, double k3, double rho) {
    const double rr = k3 * rho;
    std::array<double, max_b + 1> rr_pow{};  // rho_r^b
    rr_pow[0] = 1.0;
    for (int b = 1; b <= max_b; ++b) rr_pow[at(b)] = rr_pow[at(b - 1)] * rr;
    std::array<double, max_k + 1> ex{};      // exp(-rho_r^k)
    for (int k = 0; k <= max_k; ++k) ex[at(k)] = k == 0 ? 1.0 : std::exp(-rr_pow[at(k)]);

    DensitySums s;
    s.s1 = rho * a.virial.w0 - rr * a.reduced.w0;
    if (with_temperature) {
        s.s1_t = rho * a.virial.w1 - rr * a.reduced.w1;
        s.s0_tt = rho * a.virial.w2 - rr * a.reduced.w2;
    }
    for (int g = 0; g < term_groups.count; ++g) {
        const TermGroup& tg = term_groups.group[at(g)];
        const double p = tg.k == 0 ? 0.0 : rr_pow[at(tg.k)];  // c_n rho_r^k_n
        const double beta = tg.b_real - tg.k_real * p;
        const double gamma = tg.kk_real * p;
        const double v = rr_pow[at(tg.b)] * ex[at(tg.k)];
        const Weighted& c = a.group[at(g)];
        const double x = c.w0 * v;
        s.s1 += x * beta;
        s.s2 += x * (beta * (beta - 1.0) - gamma);
        if (with_temperature) {
            s.s1_t += c.w1 * v * beta;
            s.s0_tt += c.w2 * v;
        }
    }
    return s;
}

struct Pressure {
    double p, dp_drho;
};
Pressure pressure_at(const AtTemperature& a, double k3, double rho) {
    const DensitySums s = density_sums<false>(a, k3, rho);
    const double rt = r_gas * a.t;
    return {rho * rt * (1.0 + s.s1), rt * (1.0 + 2.0 * s.s1 + s.s2)};
}

// The density search: Newton's method on ln P in y = ln(1/rho)
// from the ideal gas, at most 20 passes; a pass that meets a mechanically
// unstable or negative-pressure state steps to a 10 % larger volume.
double solve_density(const AtTemperature& a, double k3, double p, bool& converged) {
    converged = true;
    if (std::fabs(p) < 1e-15) return 0.0;
    const double ideal = p / (r_gas * a.t);
    double y = -std::log(ideal);
    const double log_p = std::log(p);
    for (int pass = 0; pass < 20; ++pass) {
        if (y < -7.0 || y > 100.0) break;
        const double rho = std::exp(-y);
        const Pressure at_rho = pressure_at(a, k3, rho);
        if (at_rho.dp_drho < 1e-15 || at_rho.p < 1e-15) {
            y += 0.1;
            continue;
        }
        const double step = (std::log(at_rho.p) - log_p) * at_rho.p / (-rho * at_rho.dp_drho);
        y -= step;
        if (std::fabs(step) < 1e-7) return std::exp(-y);
    }
    converged = false;
    return ideal;
}

GasState properties(const DetailGas& gas, const AtTemperature& a, double rho) {
    GasState st;
    st.converged = true;
    st.density = rho;
    st.molar_mass = gas.molar_mass;
    const double t = a.t;
    const double rt = r_gas * t;
    const DensitySums s = density_sums<true>(a, gas.k3, rho);
    st.z = 1.0 + s.s1;
    st.pressure = rho * rt * st.z;
    st.dp_drho = rt * (1.0 + 2.0 * s.s1 + s.s2);
    st.dp_dt = rho * r_gas * (1.0 - s.s1_t);
    // Cv = Cv0 - T (d2 a_r/dT2), with T d2a_r/dT2 = R sum u_n (u_n - 1) s0_n.
    st.cv = r_gas * ideal_cv_over_r_star(gas.present, t) - r_gas * s.s0_tt;
    complete_state(st, t, r_gas);
    return st;
}

}  // namespace

DetailGas detail_gas(const GasComposition& x) {
    DetailGas gas;
    gas.present = present_components(x);
    const PresentComponents& pc = gas.present;
    double sum_k = 0.0, sum_e = 0.0;
    for (int a = 0; a < pc.count; ++a) {
        const int i = pc.index[at(a)];
        const double xi = pc.x[at(a)];
        const DetailComponentParameters& c = detail_component_parameters[at(i)];
        gas.molar_mass += xi * c.m;
        sum_k += xi * component_powers.k25[at(i)];
        sum_e += xi * component_powers.e25[at(i)];
        gas.g += xi * c.g;
        gas.q += xi * c.q;
        gas.f += xi * xi * c.f;
    }
    // K^5 = (sum x_i K_i^(5/2))^2 + 2 sum_i<j x_i x_j (K_ij^5 - 1)(K_i K_j)^(5/2), and U^5, G alike.
    double k5 = sum_k * sum_k, u5 = sum_e * sum_e;
    for (const MixingPair& p : mixing_pairs) {
        const double xx = 2.0 * x[at(p.i)] * x[at(p.j)];
        if (xx == 0.0) continue;
        k5 += xx * p.dk;
        u5 += xx * p.du;
        gas.g += xx * p.dg;
    }
    gas.k3 = std::pow(k5, 0.6);
    gas.u = std::pow(u5, 0.2);
    // B_n = a_n S_n^2 or a_n S_n SG_n, then the pairs that do not factorize.
    std::array<double, n_virial> sum{}, sum_gn{};  // S_n, and SG_n of the g terms
    for (int a = 0; a < pc.count; ++a) {
        const int i = pc.index[at(a)];
        const double xi = pc.x[at(a)];
        const std::array<double, n_virial>& y = virial_factors[at(i)];
        for (int n = 0; n < n_virial; ++n) sum[at(n)] += xi * y[at(n)];
        const double gi = xi * detail_component_parameters[at(i)].g;
        for (const int n : g_terms) sum_gn[at(n)] += gi * y[at(n)];
    }
    for (int n = 0; n < n_virial; ++n) {
        const DetailTermCoefficients& term = detail_terms[at(n)];
        gas.b[at(n)] = term.a * sum[at(n)] * (term.g == 1 ? sum_gn[at(n)] : sum[at(n)]);
    }
    std::array<double, dense_width> dense{};
    for (const DenseCorrection& c : virial_corrections.dense) {
        const double xx = x[at(c.i)] * x[at(c.j)];
        if (xx == 0.0) continue;
        for (int m = 0; m < dense_width; ++m) dense[at(m)] += xx * c.d[at(m)];
    }
    for (int m = 0; m < dense_terms; ++m) gas.b[at(dense_term_list[at(m)])] += dense[at(m)];
    for (int k = 0; k < virial_corrections.flagged_count; ++k) {
        const FlaggedCorrection& c = virial_corrections.flagged[at(k)];
        gas.b[at(c.n)] += x[at(c.i)] * x[at(c.j)] * c.d;
    }
    return gas;
}

GasState detail_state(const DetailGas& gas, double t, double p) {
    const AtTemperature a = at_temperature(gas, t);
    bool converged = false;
    const double rho = solve_density(a, gas.k3, p, converged);
    GasState st = properties(gas, a, rho);
    st.converged = converged;
    return st;
}

GasState detail_state(const GasComposition& x, double t, double p) { return detail_state(detail_gas(x), t, p); }

GasState detail_state_at_density(const DetailGas& gas, double t, double rho) {
    return properties(gas, at_temperature(gas, t), rho);
}
