#include "fluids/equations_of_state.h"

#include <array>
#include <cmath>

#include "fluids/property_correlations.h"

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Root of Z^3 - Z^2 + (A - B - B^2) Z - A B = 0 (the two-parameter cubic
// with u = 1, w = 0) searched from the vapour side down: first in
// [0.9, 2.0], then in windows of 0.1 from [0.8, 0.9] down to [0.1, 0.2];
// the first window that yields a root gives Z.  -1 when none does, so a
// root below 0.1 is never taken.
double cubic_root(double A, double B) {
    constexpr double u = 1.0, w = 0.0;
    const double c2 = -(1.0 + B - u * B);
    const double c1 = A + w * B * B - u * B - u * B * B;
    const double c0 = -A * B - w * B * B - w * B * B * B;
    auto residual = [&](double z) { return ((z + c2) * z + c1) * z + c0; };
    constexpr double tolerance = 1e-7;
    double z = bounded_secant(residual, 0.9, 2.0, tolerance);
    // Window bounds by repeated subtraction, as the search always ran.
    double lo = 0.8, hi = 0.9;
    for (int window = 0; z == 0.0 && window < 8; ++window) {
        z = bounded_secant(residual, lo, hi, tolerance);
        lo -= 0.1;
        hi -= 0.1;
    }
    return z == 0.0 ? -1.0 : z;
}

double cubic_compressibility(std::span<const KijSet> K, std::span<const double> omega, std::span<const double> tc,
                             std::span<const double> pc, double T, double P, bool soave,
                             std::span<const double> x, int n) {
    std::array<double, max_components> root_a{};
    double sum_root_b = 0;
    const double sqrt_t = std::sqrt(T);
    for (int i = 0; i < n; ++i) {
        const double t_c = tc[at(i)], p_c = pc[at(i)];
        double a;
        if (soave) {
            // Soave (Chem. Eng. Sci. 27 (1972) 1197): a = 0.42748 Tc^2 alpha / Pc.
            const double w = omega[at(i)];
            const double m = 0.48 + 1.574 * w - 0.176 * w * w;
            const double s = 1.0 + m * (1.0 - std::sqrt(T / t_c));
            a = 0.42748 * t_c * t_c * s * s / p_c;
        } else {
            // Redlich and Kwong (Chem. Rev. 44 (1949) 233): a = 0.42748 Tc^2.5 / (Pc T^0.5).
            a = 0.42748 * t_c * t_c * std::sqrt(t_c) / (p_c * sqrt_t);
        }
        root_a[at(i)] = std::sqrt(a);
        sum_root_b += x[at(i)] * std::sqrt(0.08664 * t_c / p_c);
    }
    // a = sum x_i x_j sqrt(a_i a_j) (1 - k_ij); b = (sum x_i sqrt(b_i))^2.
    double a_m = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double k = i == j ? 0.0 : interaction_parameter(K[at(i)], K[at(j)]);
            a_m += x[at(i)] * x[at(j)] * root_a[at(i)] * root_a[at(j)] * (1.0 - k);
        }
    const double b_m = sum_root_b * sum_root_b;
    const double A = a_m * P / (T * T);
    const double B = b_m * P / T;
    if (!std::isfinite(A) || !std::isfinite(B)) return -1.0;
    return cubic_root(A, B);
}

// Generalized Benedict-Webb-Rubin form in reduced density: the
// Dranchuk-Purvis-Robinson fit of the Standing-Katz compressibility chart,
// with pseudo-critical constants by Kay's rule.  Newton's method from the
// ideal-gas density, at most 21 steps; 0 when it does not converge.
double bwr_compressibility(std::span<const double> tc, std::span<const double> pc, double T, double P,
                           std::span<const double> x, int n) {
    const double tr = T / mole_average(n, x, tc);
    const double pr = P / mole_average(n, x, pc);
    const double c2 = 0.3151 * tr - 1.0467 - 0.5783 / (tr * tr);
    const double c3 = 0.5353 * tr - 0.6123;
    const double ce = 0.6816 / (tr * tr);
    double rho = 0.27 * pr / tr;
    for (int step = 0; step < 21; ++step) {
        const double r2 = rho * rho;
        const double ex = std::exp(-0.6845 * r2);
        const double f = tr * rho + c2 * r2 + c3 * r2 * rho + 0.06423 * r2 * r2 * r2 +
                         ce * r2 * rho * (1.0 + 0.6845 * r2) * ex - 0.27 * pr;
        const double df = tr + 2.0 * c2 * rho + 3.0 * c3 * r2 + 6.0 * 0.06423 * r2 * r2 * rho +
                          ce * r2 * ex * (3.0 + 0.6845 * r2 * (3.0 - 1.369 * r2));
        const double rho_new = rho - f / df;
        if (std::fabs(rho_new - rho) < 1e-6) return 0.27 * pr / (tr * rho_new);
        rho = rho_new;
    }
    return 0.0;
}

}  // namespace

std::string_view equation_of_state_name(int eos_method) {
    struct Name {
        int code;
        std::string_view name;
    };
    static constexpr Name names[] = {
        {eos_default, "REDLICH-KWONG"},       {eos_redlich_kwong, "REDLICH-KWONG"},
        {eos_soave_redlich_kwong, "SOAVE-REDLICH-KWONG"}, {eos_benedict_webb_rubin, "BENEDICT-WEBB-RUBIN"},
        {eos_aga8_detail, "AGA-8 DETAIL (2017)"}, {eos_gerg_2008, "GERG-2008"},
    };
    for (const Name& n : names)
        if (n.code == eos_method) return n.name;
    return "";
}

double interaction_parameter(const KijSet& ki, const KijSet& kj) {
    for (std::size_t u = 0; u < ki.size(); ++u)
        if (ki[u] == 1.0 || kj[u] == 1.0) return ki[u] * kj[u];
    return 0.0;
}

double compressibility(std::span<const KijSet> K, std::span<const double> omega, std::span<const double> tc,
                       std::span<const double> pc, double T, double P, int eos_method, std::span<const double> x,
                       int n) {
    if (T == 0.0 || P == 0.0 || !component_count_fits(n, omega, tc, pc, x)) return -1.0;
    if (any_missing(n, x) || any_missing(n, tc) || any_missing(n, pc) || any_missing(n, omega)) return -1.0;
    double z;
    switch (eos_method) {
    case eos_default:
    case eos_redlich_kwong:
    case eos_soave_redlich_kwong:
        if (!component_count_fits(n, K)) return -1.0;
        z = cubic_compressibility(K, omega, tc, pc, T, P, eos_method == eos_soave_redlich_kwong, x, n);
        break;
    case eos_benedict_webb_rubin:
        z = bwr_compressibility(tc, pc, T, P, x, n);
        break;
    default:
        return -1.0;
    }
    return finite_or_undetermined(z);
}

double eos_density(double Z, double T, double P, double Mw) {
    if (Z == 0.0 || T == 0.0 || P == 0.0 || Mw == 0.0) return -1.0;
    return finite_or_undetermined(P * Mw / (83.14694359 * Z * T));
}
