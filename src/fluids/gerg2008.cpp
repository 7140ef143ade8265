// GERG-2008 (Kunz and Wagner 2012; AGA Report No. 8, 2017, Part 2).
//
// alpha = a/(RT) = alpha0(rho, T, x) + alpha_r(delta, tau, x), delta =
// rho/rho_r(x), tau = T_r(x)/T, with
//     alpha_r = sum_i x_i alpha_r,i + sum_i<j x_i x_j F_ij alpha_r,ij.
// Every term of alpha_r is n delta^d tau^t psi(delta), so it is evaluated in
// three stages of falling cost:
//  - the gas: the reducing functions, and the coefficient of each distinct
//    pure-fluid term (components share functional forms: methane, nitrogen
//    and ethane one, fourteen components the twelve-term form) as
//    sum x_i n_ik, and of each departure function as sum x_i x_j F_ij;
//  - the temperature: tau^t once per distinct exponent, the coefficients
//    summed over the terms that share their density function psi and d,
//    weighted by 1, t and t (t - 1) for the tau derivatives;
//  - the density: one value per group of terms (a few dozen groups; five
//    exponentials for the pure-fluid terms, two for all departure terms).
#include "fluids/gerg2008.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fluids/natural_gas_ideal.h"
#include "numeric/constexpr_math.h"

namespace {

namespace cm = constexpr_math;

constexpr int n_comp = natural_gas_component_count;
constexpr double r_gas = gerg_gas_constant;
// The heat-capacity fits were made with R* = 8.31451: alpha0 carries R*/R.
constexpr double c_r = ideal_gas_r_star / gerg_gas_constant;
// GERG-2008 leaves out mole fractions of 1e-15 and less everywhere.
constexpr double smallest_fraction = 1e-15;

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// ---- the exponents t of tau ----

// Each exponent as a whole part and a fraction (t - floor t, exact in
// floating point): tau^t = tau^whole tau^fraction, with one exponential per
// distinct fraction (about thirty for the 76 exponents of the tables) and
// the whole powers by successive products.
constexpr int min_whole = -1, max_whole = 30;
constexpr int max_fractions = 32;
constexpr int floor_of(double t) {
    int w = static_cast<int>(t);
    if (w > t) --w;
    return w;
}
struct Fractions {
    std::array<double, max_fractions> value{};
    int count = 0;
    constexpr int add(double f) {
        const int j = add_lookup(f);
        if (j >= 0) return j;
        value[at(count)] = f;
        return count++;
    }
    constexpr int add_lookup(double f) const {
        for (int j = 0; j < count; ++j)
            if (value[at(j)] == f) return j;
        return -1;
    }
};
constexpr Fractions build_fractions() {
    Fractions f{};
    for (const GergPureTerm& r : gerg_pure_terms) f.add(r.t - floor_of(r.t));
    for (const GergDepartureTerm& r : gerg_departure_terms) f.add(r.t - floor_of(r.t));
    return f;
}
constexpr Fractions fractions = build_fractions();
static_assert(fractions.count <= max_fractions);

// tau^t of one term: the whole part, the fraction, and the weights t and
// t (t - 1) of the tau derivatives.
struct TauPower {
    int whole = 0, fraction = 0;
    double t = 0.0, t2 = 0.0;
};
constexpr TauPower tau_power(double t) {
    const int w = floor_of(t);
    return {w, fractions.add_lookup(t - w), t, t * (t - 1.0)};
}

// ---- groups of terms that share their density function ----

// delta^d alone: the polynomial terms of the pure fluids and the departure
// functions, with the factors d and d (d - 1) of the delta derivatives.
struct PolynomialGroup {
    int d = 0;
    double d1 = 0.0, d2 = 0.0;
};
// delta^d exp(-delta^c): the exponential terms of the pure fluids.
struct ExponentialGroup {
    int d = 0, c = 0;
    double d_real = 0.0, c_real = 0.0;
};
// delta^d exp(-eta (delta - eps)^2 - beta (delta - gam)): the exponential
// departure terms.  In every published term eps = gam = 1/2, eta is a
// multiple of 1/8 and beta of 1/4, so with u = delta - 1/2 the exponential
// is exp(-u^2/8)^(8 eta) exp(-u/4)^(4 beta): two exponentials for all the
// departure terms.
struct DepartureGroup {
    int d = 0;
    double eta = 0.0, epsilon = 0.0, beta = 0.0, gamma = 0.0;
    int eta8 = 0, beta4 = 0;
    double d_real = 0.0;
};
constexpr int max_eta8 = 8, max_beta4 = 12;
constexpr bool departure_exponents_regular() {
    for (const GergDepartureTerm& r : gerg_departure_terms) {
        if (!r.exponential) continue;
        const int e8 = static_cast<int>(r.eta * 8.0), b4 = static_cast<int>(r.beta * 4.0);
        if (r.epsilon != 0.5 || r.gamma != 0.5 || e8 != r.eta * 8.0 || b4 != r.beta * 4.0 || e8 < 0 ||
            e8 > max_eta8 || b4 < 0 || b4 > max_beta4)
            return false;
    }
    return true;
}
static_assert(departure_exponents_regular());

constexpr int max_polynomial_groups = 8, max_exponential_groups = 24, max_departure_groups = 12;
constexpr int max_c = 6, max_d = 7;
enum GroupKind : int { polynomial_group, exponential_group, departure_group };

struct Groups {
    std::array<PolynomialGroup, max_polynomial_groups> polynomial{};
    std::array<ExponentialGroup, max_exponential_groups> exponential{};
    std::array<DepartureGroup, max_departure_groups> departure{};
    int polynomial_count = 0, exponential_count = 0, departure_count = 0;
    constexpr int add_polynomial(int d) {
        for (int g = 0; g < polynomial_count; ++g)
            if (polynomial[at(g)].d == d) return g;
        polynomial[at(polynomial_count)] = {d, static_cast<double>(d), static_cast<double>(d * (d - 1))};
        return polynomial_count++;
    }
    constexpr int add_exponential(int d, int c) {
        for (int g = 0; g < exponential_count; ++g)
            if (exponential[at(g)].d == d && exponential[at(g)].c == c) return g;
        exponential[at(exponential_count)] = {d, c, static_cast<double>(d), static_cast<double>(c)};
        return exponential_count++;
    }
    constexpr int add_departure(const GergDepartureTerm& r) {
        for (int g = 0; g < departure_count; ++g) {
            const DepartureGroup& x = departure[at(g)];
            if (x.d == r.d && x.eta == r.eta && x.epsilon == r.epsilon && x.beta == r.beta && x.gamma == r.gamma)
                return g;
        }
        departure[at(departure_count)] = {r.d, r.eta, r.epsilon, r.beta, r.gamma, static_cast<int>(r.eta * 8.0),
                                          static_cast<int>(r.beta * 4.0), static_cast<double>(r.d)};
        return departure_count++;
    }
};

// A term of the tables reduced to what the temperature stage needs.
struct TermRef {
    TauPower tau;
    int kind = polynomial_group;
    int group = 0;
};
// The distinct pure-fluid terms (several components share one functional
// form), and for each published row its distinct term; the rows of
// component i are first_row[i] .. first_row[i + 1] - 1.  Each component and
// each departure function also carries the set of tau fractions it needs.
struct DistinctTerm {
    int d = 0;
    double t = 0.0;
    int c = 0;
};
struct TermTables {
    Groups groups{};
    std::array<DistinctTerm, gerg_distinct_pure_terms> pure_key{};
    std::array<TermRef, gerg_distinct_pure_terms> pure{};
    int pure_count = 0;
    std::array<int, gerg_pure_terms.size()> of_row{};
    std::array<int, n_comp + 1> first_row{};
    std::array<uint32_t, n_comp> component_fractions{};
    std::array<TermRef, gerg_departure_terms.size()> departure{};
    std::array<int, departure_function_count + 1> first_departure_term{};
    std::array<uint32_t, departure_function_count> function_fractions{};
};
constexpr TermTables build_term_tables() {
    TermTables t{};
    for (std::size_t row = 0; row < gerg_pure_terms.size(); ++row) {
        const GergPureTerm& r = gerg_pure_terms[row];
        int found = -1;
        for (int k = 0; k < t.pure_count; ++k)
            if (t.pure_key[at(k)].d == r.d && t.pure_key[at(k)].t == r.t && t.pure_key[at(k)].c == r.c) found = k;
        if (found < 0) {
            found = t.pure_count++;
            t.pure_key[at(found)] = {r.d, r.t, r.c};
            t.pure[at(found)] = r.c == 0 ? TermRef{tau_power(r.t), polynomial_group, t.groups.add_polynomial(r.d)}
                                         : TermRef{tau_power(r.t), exponential_group, t.groups.add_exponential(r.d, r.c)};
        }
        t.of_row[row] = found;
        t.component_fractions[at(r.i - 1)] |= 1u << t.pure[at(found)].tau.fraction;
    }
    int row = 0;
    for (int i = 0; i <= n_comp; ++i) {
        while (row < static_cast<int>(gerg_pure_terms.size()) && gerg_pure_terms[at(row)].i < i + 1) ++row;
        t.first_row[at(i)] = row;
    }
    for (std::size_t k = 0; k < gerg_departure_terms.size(); ++k) {
        const GergDepartureTerm& r = gerg_departure_terms[k];
        t.departure[k] = r.exponential ? TermRef{tau_power(r.t), departure_group, t.groups.add_departure(r)}
                                       : TermRef{tau_power(r.t), polynomial_group, t.groups.add_polynomial(r.d)};
        t.function_fractions[at(r.function)] |= 1u << t.departure[k].tau.fraction;
    }
    int term = 0;
    for (int f = 0; f <= departure_function_count; ++f) {
        while (term < static_cast<int>(gerg_departure_terms.size()) && gerg_departure_terms[at(term)].function < f)
            ++term;
        t.first_departure_term[at(f)] = term;
    }
    return t;
}
constexpr TermTables term_tables = build_term_tables();
static_assert(term_tables.pure_count == gerg_distinct_pure_terms);
static_assert(term_tables.groups.polynomial_count <= max_polynomial_groups);
static_assert(term_tables.groups.exponential_count <= max_exponential_groups);
static_assert(term_tables.groups.departure_count <= max_departure_groups);

constexpr bool tables_in_order() {
    for (std::size_t k = 1; k < gerg_pure_terms.size(); ++k)
        if (gerg_pure_terms[k].i < gerg_pure_terms[k - 1].i) return false;
    for (std::size_t k = 1; k < gerg_departure_terms.size(); ++k)
        if (gerg_departure_terms[k].function < gerg_departure_terms[k - 1].function) return false;
    for (const GergPureTerm& r : gerg_pure_terms)
        if ((r.c == 0) == r.exponential || r.c > max_c || r.d > max_d || floor_of(r.t) < min_whole ||
            floor_of(r.t) > max_whole)
            return false;
    for (const GergDepartureTerm& r : gerg_departure_terms)
        if (r.d > max_d || floor_of(r.t) < min_whole || floor_of(r.t) > max_whole) return false;
    return true;
}
static_assert(tables_in_order(), "terms grouped by component and function, exponents within the tables");

// The exponents c of the pure exponential terms, as a mask of bits 1..6.
constexpr unsigned build_c_mask() {
    unsigned m = 0;
    for (int g = 0; g < term_tables.groups.exponential_count; ++g) m |= 1u << term_tables.groups.exponential[at(g)].c;
    return m;
}
constexpr unsigned c_mask = build_c_mask();

// ---- the reducing functions ----

// For the pair i < j:
//   T_r term:     2 beta_T gamma_T (Tc_i Tc_j)^(1/2)
//   1/rho_r term: 2 beta_v gamma_v (1/8)(rho_c,i^(-1/3) + rho_c,j^(-1/3))^3
// each times x_i x_j (x_i + x_j)/(beta^2 x_i + x_j).
struct ReducingPair {
    double v = 0.0, t = 0.0;  // the factors above
    double beta_v2 = 1.0, beta_t2 = 1.0;
};
using ReducingTable = std::array<std::array<ReducingPair, n_comp>, n_comp>;
constexpr ReducingTable build_reducing() {
    ReducingTable t{};
    for (const GergReducingParameters& r : gerg_reducing_parameters) {
        const GergComponentConstants& ci = gerg_component_constants[at(r.i - 1)];
        const GergComponentConstants& cj = gerg_component_constants[at(r.j - 1)];
        const double s = 1.0 / cm::cbrt(ci.rhoc) + 1.0 / cm::cbrt(cj.rhoc);
        ReducingPair& p = t[at(r.i - 1)][at(r.j - 1)];
        p.v = 2.0 * r.beta_v * r.gamma_v * (s * s * s / 8.0);
        p.t = 2.0 * r.beta_t * r.gamma_t * cm::sqrt(ci.tc * cj.tc);
        p.beta_v2 = r.beta_v * r.beta_v;
        p.beta_t2 = r.beta_t * r.beta_t;
    }
    return t;
}
constexpr ReducingTable reducing = build_reducing();

// ---- the temperature stage ----

// The coefficients of a group at one temperature: sum n tau^t, sum t n tau^t
// and sum t (t - 1) n tau^t over its terms, each weighted by x_i or
// x_i x_j F_ij.
struct Coefficients {
    double c0 = 0.0, c1 = 0.0, c2 = 0.0;
    void add(double v, const TauPower& p) {
        c0 += v;
        c1 += p.t * v;
        c2 += p.t2 * v;
    }
};
struct AtTemperature {
    double t = 0.0;
    std::array<Coefficients, max_polynomial_groups> polynomial{};
    std::array<Coefficients, max_exponential_groups> exponential{};
    std::array<Coefficients, max_departure_groups> departure{};
    bool any_departure = false;
    Coefficients& group(const TermRef& r) {
        return r.kind == polynomial_group   ? polynomial[at(r.group)]
               : r.kind == exponential_group ? exponential[at(r.group)]
                                             : departure[at(r.group)];
    }
};

AtTemperature at_temperature(const GergGas& gas, double t) {
    AtTemperature a;
    a.t = t;
    const double tau = gas.t_r / t;
    const double log_tau = std::log(tau);
    // tau^fraction for the fractions the gas needs, tau^whole for all.
    uint32_t needed = 0;
    for (int k = 0; k < gas.present.count; ++k) needed |= term_tables.component_fractions[gas.present.index[at(k)]];
    for (int f = 0; f < departure_function_count; ++f)
        if (gas.departure[at(f)] != 0.0) needed |= term_tables.function_fractions[at(f)];
    std::array<double, max_fractions> fraction_pow{};
    for (int j = 0; j < fractions.count; ++j)
        if ((needed >> j) & 1u)
            fraction_pow[at(j)] = fractions.value[at(j)] == 0.0 ? 1.0 : std::exp(fractions.value[at(j)] * log_tau);
    std::array<double, max_whole - min_whole + 1> whole_pow{};
    whole_pow[at(-min_whole)] = 1.0;
    for (int w = 1; w <= max_whole; ++w) whole_pow[at(w - min_whole)] = whole_pow[at(w - 1 - min_whole)] * tau;
    for (int w = -1; w >= min_whole; --w) whole_pow[at(w - min_whole)] = whole_pow[at(w + 1 - min_whole)] / tau;
    auto tau_to = [&](const TauPower& p) { return whole_pow[at(p.whole - min_whole)] * fraction_pow[at(p.fraction)]; };

    for (int k = 0; k < term_tables.pure_count; ++k) {
        const double n = gas.pure[at(k)];
        if (n == 0.0) continue;
        const TermRef& r = term_tables.pure[at(k)];
        a.group(r).add(n * tau_to(r.tau), r.tau);
    }
    for (int f = 0; f < departure_function_count; ++f) {
        const double w = gas.departure[at(f)];
        if (w == 0.0) continue;
        for (int k = term_tables.first_departure_term[at(f)]; k < term_tables.first_departure_term[at(f + 1)]; ++k) {
            const TermRef& r = term_tables.departure[at(k)];
            a.group(r).add(w * gerg_departure_terms[at(k)].n * tau_to(r.tau), r.tau);
            a.any_departure = a.any_departure || r.kind == departure_group;
        }
    }
    return a;
}

// ---- the density stage ----

// delta alpha_r,delta (a1), delta^2 alpha_r,delta delta (a2); with the
// temperature: tau^2 alpha_r,tau tau (att), delta tau alpha_r,delta tau
// (a1t) and tau delta^2 alpha_r,delta delta tau (a2t).
struct DensitySums {
    double a1 = 0.0, a2 = 0.0, att = 0.0, a1t = 0.0, a2t = 0.0;
};

template <bool with_temperature>
DensitySums density_sums(const AtTemperature& a, double delta) {
    std::array<double, max_d + 1> dp{};  // delta^d
    dp[0] = 1.0;
    for (int d = 1; d <= max_d; ++d) dp[at(d)] = dp[at(d - 1)] * delta;
    std::array<double, max_c + 1> ex{};  // exp(-delta^c)
    for (int c = 1; c <= max_c; ++c)
        if ((c_mask >> c) & 1u) ex[at(c)] = std::exp(-dp[at(c)]);

    DensitySums s;
    const Groups& groups = term_tables.groups;
    // Per term v = n delta^d tau^t psi: delta v_delta = f1 v, delta^2 v_deltadelta = f2 v.
    auto add = [&](const Coefficients& k, double v, double f1, double f2) {
        s.a1 += k.c0 * v * f1;
        s.a2 += k.c0 * v * f2;
        if (with_temperature) {
            s.att += k.c2 * v;
            s.a1t += k.c1 * v * f1;
            s.a2t += k.c1 * v * f2;
        }
    };
    for (int g = 0; g < groups.polynomial_count; ++g) {
        const PolynomialGroup& pg = groups.polynomial[at(g)];
        add(a.polynomial[at(g)], dp[at(pg.d)], pg.d1, pg.d2);
    }
    for (int g = 0; g < groups.exponential_count; ++g) {
        const Coefficients& k = a.exponential[at(g)];
        if (k.c0 == 0.0) continue;
        const ExponentialGroup& eg = groups.exponential[at(g)];
        const double e = eg.c_real * dp[at(eg.c)];  // c delta^c
        const double f1 = eg.d_real - e;
        add(k, dp[at(eg.d)] * ex[at(eg.c)], f1, f1 * (f1 - 1.0) - eg.c_real * e);
    }
    if (!a.any_departure) return s;
    const double u = delta - 0.5;
    std::array<double, max_eta8 + 1> e_eta{};    // exp(-u^2/8)^m
    std::array<double, max_beta4 + 1> e_beta{};  // exp(-u/4)^m
    e_eta[0] = e_beta[0] = 1.0;
    e_eta[1] = std::exp(-u * u / 8.0);
    e_beta[1] = std::exp(-u / 4.0);
    for (int m = 2; m <= max_eta8; ++m) e_eta[at(m)] = e_eta[at(m - 1)] * e_eta[1];
    for (int m = 2; m <= max_beta4; ++m) e_beta[at(m)] = e_beta[at(m - 1)] * e_beta[1];
    for (int g = 0; g < groups.departure_count; ++g) {
        const Coefficients& k = a.departure[at(g)];
        if (k.c0 == 0.0) continue;
        const DepartureGroup& dg = groups.departure[at(g)];
        const double v = dp[at(dg.d)] * (e_eta[at(dg.eta8)] * e_beta[at(dg.beta4)]);
        const double q = dg.d_real - 2.0 * dg.eta * delta * (delta - dg.epsilon) - dg.beta * delta;
        add(k, v, q, q * q - dg.d_real - 2.0 * dg.eta * delta * delta);
    }
    return s;
}

struct Pressure {
    double p, dp_drho;
};
Pressure pressure_at(const AtTemperature& a, double inv_rho_r, double rho) {
    const DensitySums s = density_sums<false>(a, rho * inv_rho_r);
    const double rt = r_gas * a.t;
    return {rho * rt * (1.0 + s.a1), rt * (1.0 + 2.0 * s.a1 + s.a2)};
}

// The density search: Newton's method on ln P in
// y = ln(1/rho) from the ideal gas; when it steps out of bounds, or at the
// passes 20, 30 and 40, it starts again from 3, 2.5 and 2 times the
// pseudo-critical density.  A fourth restart marks the result failed.
double solve_density(const GergGas& gas, const AtTemperature& a, double p, bool& converged) {
    converged = true;
    if (p < 1e-15) return 0.0;
    const double ideal = p / (r_gas * a.t);
    const double rho_c = gas.rho_pseudo_critical;
    double rho = ideal;
    double y = -std::log(rho);
    const double log_p = std::log(p);
    int failures = 0;
    for (int pass = 1; pass <= 50; ++pass) {
        if (y < -7.0 || y > 100.0 || pass == 20 || pass == 30 || pass == 40) {
            if (failures > 2) {
                converged = false;
                rho = ideal;
            }
            ++failures;
            if (failures == 1) rho = 3.0 * rho_c;
            if (failures == 2) rho = 2.5 * rho_c;
            if (failures == 3) rho = 2.0 * rho_c;
            y = -std::log(rho);
        }
        rho = std::exp(-y);
        const Pressure at_rho = pressure_at(a, gas.inv_rho_r, rho);
        if (at_rho.dp_drho < 1e-15 || at_rho.p < 1e-15) {
            // Away from the pseudo-critical density, in smaller steps later on.
            double step = rho > rho_c ? -0.1 : 0.1;
            if (pass > 5) step /= 2.0;
            if (pass > 10 && pass < 20) step /= 5.0;
            y += step;
            continue;
        }
        const double step = (std::log(at_rho.p) - log_p) * at_rho.p / (-rho * at_rho.dp_drho);
        y -= step;
        if (std::fabs(step) < 1e-7) return std::exp(-y);
    }
    converged = false;
    return ideal;
}

GasState properties(const GergGas& gas, const AtTemperature& a, double rho) {
    GasState st;
    st.converged = true;
    st.density = rho;
    st.molar_mass = gas.molar_mass;
    const double t = a.t;
    const double rt = r_gas * t;
    const DensitySums s = density_sums<true>(a, rho * gas.inv_rho_r);
    st.z = 1.0 + s.a1;
    st.pressure = rho * rt * st.z;
    st.dp_drho = rt * (1.0 + 2.0 * s.a1 + s.a2);
    st.dp_dt = rho * r_gas * (1.0 + s.a1 - s.a1t);
    const double d2p_dt_drho = r_gas * (1.0 + 2.0 * s.a1 + s.a2 - 2.0 * s.a1t - s.a2t);
    // Cv = -R (tau^2 alpha0_tautau + tau^2 alpha_r,tautau).
    const double tau2_a0_tt = -c_r * ideal_cv_over_r_star(gas.present, t);
    st.cv = -r_gas * (tau2_a0_tt + s.att);
    complete_state(st, t, r_gas);
    // GERG-2008 asks too that (d2P/dT drho) be positive.
    st.state_ok = st.state_ok && d2p_dt_drho > 0.0;
    return st;
}

}  // namespace

GergGas gerg_gas(const GasComposition& x) {
    GergGas gas;
    gas.present = present_components(x, smallest_fraction);
    const PresentComponents& pc = gas.present;
    double sum_inv_rhoc = 0.0;
    for (int a = 0; a < pc.count; ++a) {
        const int i = pc.index[at(a)];
        const double xi = pc.x[at(a)];
        const GergComponentConstants& c = gerg_component_constants[at(i)];
        gas.molar_mass += xi * c.m;
        sum_inv_rhoc += xi / c.rhoc;
        // T_r = sum x_i^2 Tc_i + ..., 1/rho_r = sum x_i^2 / rho_c,i + ...
        gas.t_r += xi * xi * c.tc;
        gas.inv_rho_r += xi * xi / c.rhoc;
        for (int b = a + 1; b < pc.count; ++b) {
            const double xj = pc.x[at(b)];
            const ReducingPair& p = reducing[at(i)][at(pc.index[at(b)])];
            const double xx = xi * xj, sum = xi + xj;
            // (x_i + x_j)/(beta^2 x_i + x_j) is exactly 1 where beta = 1.
            gas.inv_rho_r += xx * (sum / (p.beta_v2 * xi + xj)) * p.v;
            gas.t_r += xx * (sum / (p.beta_t2 * xi + xj)) * p.t;
        }
        for (int row = term_tables.first_row[at(i)]; row < term_tables.first_row[at(i + 1)]; ++row)
            gas.pure[at(term_tables.of_row[at(row)])] += xi * gerg_pure_terms[at(row)].n;
    }
    gas.rho_pseudo_critical = 1.0 / sum_inv_rhoc;
    for (const GergDeparturePair& p : gerg_departure_pairs) {
        const double xi = x[at(p.i - 1)], xj = x[at(p.j - 1)];
        if (xi > smallest_fraction && xj > smallest_fraction) gas.departure[at(p.function)] += xi * xj * p.f;
    }
    return gas;
}

GasState gerg_state(const GergGas& gas, double t, double p) {
    const AtTemperature a = at_temperature(gas, t);
    bool converged = false;
    const double rho = solve_density(gas, a, p, converged);
    GasState st = properties(gas, a, rho);
    st.converged = converged;
    return st;
}

GasState gerg_state(const GasComposition& x, double t, double p) { return gerg_state(gerg_gas(x), t, p); }

GasState gerg_state_at_density(const GergGas& gas, double t, double rho) {
    return properties(gas, at_temperature(gas, t), rho);
}
