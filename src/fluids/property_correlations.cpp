#include "fluids/property_correlations.h"

#include <algorithm>
#include <array>

namespace {

using Values = std::array<double, max_components>;

constexpr double bar_per_psi = 0.06894757;

// The widest Frost-Kalkwarf-Thodos bounds tried with a non-positive D: the
// solve starts between 0.01 and 1 bar and widens tenfold up to this upper
// bound (six solves), far above any critical pressure.
constexpr double fkt_widest_upper_bound = 1.0e5;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Frost-Kalkwarf-Thodos, ln P = A - B/T + C ln T + D P / T^2 (P in bar).
// The residual ln P - (A - B/T + C ln T + D P / T^2) rises with P up to
// P = T^2 / D and falls beyond it, so for D > 0 the equation has two roots
// or none; only the lower root, on the rising branch, is a vapour pressure
// (the upper one lies far above the critical pressure).  It is bracketed
// between the lowest bound of the solve, 0.01 bar, and T^2 / D and found by
// bisection on ln P.  For D <= 0 the residual rises everywhere and the
// bounded secant is widened tenfold from 0.01-1 bar until it finds the root.
double frost_kalkwarf_thodos(double T, double A, double B, double C, double D) {
    const double g = A - B / T + C * std::log(T);
    const double d = D / (T * T);
    constexpr double tolerance = 1e-4;
    constexpr double lowest = 0.01;
    if (D > 0.0) {
        auto residual = [&](double ln_p) { return ln_p - g - d * std::exp(ln_p); };
        double lo = std::log(lowest);
        double hi = std::log(1.0 / d);
        if (!(hi > lo) || residual(lo) > 0.0 || residual(hi) < 0.0) return -1.0;
        double mid = lo;
        for (int i = 0; i < 100 && hi - lo > 1e-13; ++i) {
            mid = 0.5 * (lo + hi);
            const double r = residual(mid);
            if (std::fabs(r) <= 1e-12) break;
            (r > 0.0 ? hi : lo) = mid;
        }
        return std::exp(mid);
    }
    auto residual = [&](double p) { return std::log(p) - (g + d * p); };
    for (double a = lowest, b = 1.0; b <= fkt_widest_upper_bound; a *= 10.0, b *= 10.0) {
        const double p = bounded_secant(residual, a, b, tolerance);
        if (p != 0.0) return p;
    }
    return -1.0;
}

}  // namespace

double vapor_pressure(int method, double T, double Pc, double Tc, double A, double B, double C, double D) {
    if (method == vp_none || T == 0.0 || Pc == 0.0 || Tc == 0.0) return -1.0;
    if (A == 0.0 && B == 0.0 && C == 0.0 && D == 0.0) return -1.0;
    if (!(T > 0.0 && T < Tc)) return -1.0;
    double p;
    switch (method) {
    case vp_wagner: {
        // Wagner (3, 6) form, ln(P/Pc) = (A tau + B tau^1.5 + C tau^3 + D tau^6) / (1 - tau).
        const double tau = 1.0 - T / Tc;
        p = Pc * std::exp((A * tau + B * tau * std::sqrt(tau) + C * tau * tau * tau + D * std::pow(tau, 6)) /
                          (1.0 - tau));
        break;
    }
    case vp_frost_kalkwarf_thodos:
        p = frost_kalkwarf_thodos(T, A, B, C, D);
        break;
    case vp_antoine:
        // Antoine, ln P = A - B / (C + T).
        p = std::exp(A - B / (C + T));
        break;
    default:
        return 0.0;
    }
    return finite_or_undetermined(p);
}

double ideal_gas_cp(double T, double A, double B, double C, double D, double Mw) {
    if (Mw == 0.0 || T == 0.0 || A == 0.0) return -1.0;
    return finite_or_undetermined((A + T * (B + T * (C + T * D))) / Mw);
}

double heat_capacity_ratio(double Cp, double Mw) {
    if (Mw == 0.0 || !(Cp > 0.0)) return -1.0;
    // Molar Cp in Btu/(lbmol R); k = Cp / (Cp - R) of the ideal gas, R = 1.986.
    const double x = Cp * 0.9478169 / 2.2047 / 1.8 * Mw;
    return finite_or_undetermined(x / (x - 1.986));
}

double gas_viscosity(int n, double T, double rho, std::span<const double> x, std::span<const double> mw,
                     std::span<const double> tc, std::span<const double> vc, std::span<const double> omega,
                     std::span<const double> dipole) {
    if (T == 0.0 || rho == 0.0 || !component_count_fits(n, x, mw, tc, vc, omega, dipole)) return -1.0;
    if (any_missing(n, x) || any_missing(n, tc) || any_missing(n, vc) || any_missing(n, omega)) return -1.0;

    // Chung, Ajlan, Lee and Starling, Ind. Eng. Chem. Res. 27 (1988) 671:
    // sigma = 0.809 Vc^(1/3), epsilon/k = Tc / 1.2593, and the mixing rules
    // over all ordered pairs; the association term is zero.
    Values cbrt_vc{};
    for (int i = 0; i < n; ++i) cbrt_vc[at(i)] = std::cbrt(vc[at(i)]);
    double s3 = 0, s_eps = 0, s_mu = 0, s_m = 0, s_omega = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double xx = x[at(i)] * x[at(j)];
            const double sigma = std::sqrt(0.654481 * cbrt_vc[at(i)] * cbrt_vc[at(j)]);
            const double sigma2 = sigma * sigma;
            const double sigma3 = sigma2 * sigma;
            const double eps = std::sqrt(tc[at(i)] * tc[at(j)] / 1.5858365);
            const double m_ij = i == j ? mw[at(i)] : 2.0 * mw[at(i)] * mw[at(j)] / (mw[at(i)] + mw[at(j)]);
            const double w_ij = i == j ? omega[at(i)] : 0.5 * (omega[at(i)] + omega[at(j)]);
            const double mu2 = dipole[at(i)] * dipole[at(i)] * dipole[at(j)] * dipole[at(j)];
            s3 += xx * sigma3;
            s_eps += xx * sigma3 * eps;
            s_mu += xx * mu2 / sigma3;
            s_m += xx * sigma2 * eps * std::sqrt(m_ij);
            s_omega += xx * sigma3 * w_ij;
        }
    }
    const double eps_m = s_eps / s3;
    const double mu_m = std::sqrt(std::sqrt(s_mu * s3));
    const double m_root = s_m / (std::cbrt(s3 * s3) * eps_m);
    const double m_m = m_root * m_root;
    const double omega_m = s_omega / s3;
    const double vc_m = s3 / (0.809 * 0.809 * 0.809);
    const double tc_m = 1.2593 * eps_m;

    // Reduced dipole moment and the factor F_c for the molecular shape and polarity.
    const double mu_r = 131.3 * mu_m / std::sqrt(vc_m * tc_m);
    const double mu_r4 = mu_r * mu_r * mu_r * mu_r;
    const double f_c = 1.0 - 0.2756 * omega_m + 0.059035 * mu_r4;

    // Neufeld collision integral (without its small sine term).
    const double t_star = T / eps_m;
    const double omega_v = 1.16145 * std::pow(t_star, -0.14874) + 0.52487 * std::exp(-0.7732 * t_star) +
                           2.16178 * std::exp(-2.43787 * t_star);

    // Dense-gas coefficients E_k = a_k + b_k omega + c_k mu_r^4.
    struct Coefficient { double a, b, c; };
    static constexpr Coefficient table[10] = {
        {6.324, 50.412, -51.680},    {0.00121, -0.001154, -0.006257}, {5.283, 254.209, -168.48},
        {6.623, 38.096, -8.464},     {19.745, 7.63, -14.354},         {-1.9, -12.537, 4.985},
        {24.275, 3.45, -11.291},     {0.7972, 1.117, 0.01235},        {-0.2382, 0.0677, -0.8163},
        {0.06863, 0.3479, 0.5926},
    };
    double e[10];
    for (int k = 0; k < 10; ++k) e[k] = table[k].a + table[k].b * omega_m + table[k].c * mu_r4;

    const double y = rho / m_m * vc_m / 6.0;
    const double g1 = (1.0 - 0.5 * y) / ((1.0 - y) * (1.0 - y) * (1.0 - y));
    const double g2 = (e[0] * (1.0 - std::exp(-e[3] * y)) / y + (e[1] * std::exp(e[4] * y) + e[2]) * g1) /
                      (e[0] * e[3] + e[1] + e[2]);
    const double eta_2 = e[6] * y * y * g2 * std::exp(e[7] + e[8] / t_star + e[9] / (t_star * t_star));
    const double eta_star = std::sqrt(t_star) / omega_v * f_c * (1.0 / g2 + e[5] * y) + eta_2;
    // Micropoise, then centipoise.
    const double eta = 36.344 * std::sqrt(m_m * tc_m) * eta_star / std::cbrt(vc_m * vc_m);
    return finite_or_undetermined(eta / 10000.0);
}

LiquidVolume liquid_molar_volume(int n, double T, double P, std::span<const double> x, std::span<const double> pc,
                                 std::span<const int16_t> cls, std::span<const double> vstar,
                                 std::span<const double> omega_h, std::span<const double> tc_h) {
    LiquidVolume out;
    if (T == 0.0 || P == 0.0 || !component_count_fits(n, x, pc, cls, vstar, omega_h, tc_h)) return out;
    if (any_missing(n, x) || any_missing(n, pc) || any_missing(n, tc_h) || any_missing(n, omega_h) ||
        any_missing(n, vstar) || any_missing(n, cls))
        return out;

    // Hankinson-Thomson mixing rules (AIChE J. 25 (1979) 653).
    Values v{};
    double s1 = 0, s23 = 0, s13 = 0, omega_m = 0;
    for (int i = 0; i < n; ++i) {
        v[at(i)] = 1000.0 * vstar[at(i)];  // litre/mol to cm3/mol
        const double c = std::cbrt(v[at(i)]);
        s1 += x[at(i)] * v[at(i)];
        s23 += x[at(i)] * c * c;
        s13 += x[at(i)] * c;
        omega_m += x[at(i)] * omega_h[at(i)];
    }
    const double v_m = 0.25 * (s1 + 3.0 * s23 * s13);
    double vt = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            vt += x[at(i)] * x[at(j)] * std::sqrt(v[at(i)] * tc_h[at(i)] * v[at(j)] * tc_h[at(j)]);
    const double tc_m = vt / v_m;
    const double pc_m = (0.291 - 0.080 * omega_m) * 83.144 * tc_m / v_m;

    const double tr = T / tc_m;
    if (!std::isfinite(tr) || !std::isfinite(pc_m)) return out;
    out.outside_range = tr <= 0.25 || tr >= 0.95;
    // Outside 0.25 < T_r < 1 the saturated volume is 0, and so is the result
    // (the pressure correction would take roots of a negative 1 - T_r).
    if (!(tr > 0.25 && tr < 1.0)) {
        out.volume = 0.0;
        return out;
    }

    // COSTALD saturated volume, Hankinson and Thomson (1979).
    const double tau = 1.0 - tr;
    const double t13 = std::cbrt(tau);
    const double t23 = t13 * t13;
    const double t43 = tau * t13;
    const double v0 = 1.0 - 1.52816 * t13 + 1.43907 * t23 - 0.81446 * tau + 0.190454 * t43;
    const double v_delta = (-0.296123 + tr * (0.386914 + tr * (-0.0427258 - 0.0480645 * tr))) / (tr - 1.00001);
    const double v_s = v_m * v0 * (1.0 - omega_m * v_delta);

    // Reduced saturation pressure of the correlation.
    const double log_tr = std::log10(tr);
    const double alpha = 35.0 - 36.0 / tr - 96.736 * log_tr + std::pow(tr, 6);
    const double log_prs =
        5.8031817 * log_tr + 0.07608141 * alpha + omega_m * (4.86601 * log_tr + 0.03721754 * alpha);
    const double p_s = pc_m * std::pow(10.0, log_prs);

    // Tait equation of Thomson, Brobst and Hankinson (AIChE J. 28 (1982) 671).
    const double e = std::exp(4.79594 + 0.250047 * omega_m + 1.14188 * omega_m * omega_m);
    const double b = pc_m * (-1.0 - 9.070217 * t13 + 62.45326 * t23 - 135.1102 * tau + e * t43);
    const double c = 0.0861488 + 0.0344483 * omega_m;
    constexpr double ratio_cap = 5.0;
    const double ratio = b + p_s <= 0.0 ? ratio_cap : std::min((b + P) / (b + p_s), ratio_cap);
    out.volume = finite_or_undetermined(v_s * (1.0 - c * std::log(ratio)));
    return out;
}

double liquid_viscosity(int n, double T, double P, std::span<const double> x, std::span<const int16_t> eq,
                        std::span<const double> A, std::span<const double> B, std::span<const double> C,
                        std::span<const double> D, std::span<const double> pv_psia, std::span<const double> pc,
                        std::span<const double> tr, std::span<const double> omega) {
    if (T == 0.0 || P == 0.0 || !component_count_fits(n, x, eq, A, B, C, D, pv_psia, pc, tr, omega)) return -1.0;
    if (any_missing(n, x) || any_missing(n, eq) || any_missing(n, omega) || any_missing(n, tr) ||
        any_missing(n, pc) || any_missing(n, pv_psia))
        return -1.0;
    for (int i = 0; i < n; ++i)
        if (A[at(i)] == 0.0 && B[at(i)] == 0.0 && C[at(i)] == 0.0 && D[at(i)] == 0.0) return -1.0;

    double mu = 0;
    for (int i = 0; i < n; ++i) {
        const double a = A[at(i)], b = B[at(i)], c = C[at(i)], d = D[at(i)];
        double mu_s;
        switch (eq[at(i)]) {
        case 1: mu_s = a * std::pow(T, b); break;
        case 2: mu_s = std::exp(a + b / T); break;
        case 3: mu_s = std::exp(a + b / T + c * T + d * T * T); break;
        default: mu_s = 0.0; break;
        }
        // Lucas pressure correction of the saturated-liquid viscosity
        // (Poling, Prausnitz, O'Connell, The Properties of Gases and Liquids,
        // 5th ed., 9-11).  It applies from the component's own vapour
        // pressure up; a component above its vapour pressure's reach (a
        // negative reduced pressure difference) or too close to its critical
        // point for the D term keeps its saturated value.
        const double t_r = tr[at(i)];
        const double dp_r = (P - bar_per_psi * pv_psia[at(i)]) / pc[at(i)];
        const double d_base = 1.0039 - std::pow(t_r, 2.573);
        double mu_i = mu_s;
        if (mu_s != 0.0 && dp_r >= 0.0 && d_base > 0.0) {
            const double a_l = 0.9991 - 0.0004674 / (1.0523 * std::pow(t_r, -0.03877) - 1.0513);
            const double d_l = 0.3257 / std::pow(d_base, 0.2906) - 0.2086;
            const double c_l =
                -0.07921 +
                t_r * (2.1616 +
                       t_r * (-13.404 +
                              t_r * (44.1706 + t_r * (-84.8291 + t_r * (96.1209 + t_r * (-59.8127 + t_r * 15.6719))))));
            mu_i = mu_s * (1.0 + d_l * std::pow(dp_r / 2.118, a_l)) / (1.0 + c_l * omega[at(i)] * dp_r);
        }
        mu += x[at(i)] * mu_i;
    }
    return finite_or_undetermined(mu);
}

double mole_average(int n, std::span<const double> x, std::span<const double> v) {
    if (!component_count_fits(n, x, v)) return 0.0;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += x[at(i)] * v[at(i)];
    return sum;
}
