// IAPWS-IF97 region 3: the Helmholtz function f(rho,T)/(RT) = phi(delta, tau)
// (R7-97 Eq. 28), and the density at a given (p, T) by Newton's method on
// p3(rho, T) = p, started from the SR5-05 backward equation v(p,T).
#include <cmath>
#include <limits>

#include "steam/if97.h"
#include "steam/if97_sums.h"

namespace if97 {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Densities that bound every search: region 3 holds no state lighter than
// about 100 kg/m3 or denser than about 770 kg/m3, and between these bounds
// p3 rises from below every region 3 pressure to above 100 MPa (further
// out the polynomial turns back).
constexpr double rho_lightest = 20.0;   // kg/m3
constexpr double rho_densest = 800.0;   // kg/m3
// A Newton step this small (relative) ends the iteration: the error left
// behind it is far below the rounding noise of p3.
constexpr double step_tolerance = 1e-12;

// Region 3 properties (R7-97 Table 31) at (rho, T) from the sum of the
// terms n delta^I tau^J and its derivatives d at delta = rho / rhoc, tau = Tc / T.
Properties region3_properties(double rho, double T, double delta, double tau, const sums::Derivatives& d) {
    const double n1 = tables::region3_n1;
    const double phi = n1 * std::log(delta) + d.f;
    const double pd = n1 / delta + d.fx;                 // phi_delta
    const double pdd = -n1 / (delta * delta) + d.fxx;    // phi_delta_delta
    const double dpd = delta * pd, d2pdd = delta * delta * pdd;
    const double x = dpd - delta * tau * d.fxy;          // delta phi_d - delta tau phi_dt
    const double tt = tau * tau * d.fyy;                 // tau^2 phi_tt
    const double rt = R * T;
    Properties r;
    r.T = T;
    r.rho = rho;
    r.v = 1.0 / rho;
    r.p = rho * rt * dpd / 1000.0;
    r.u = rt * tau * d.fy;
    r.h = rt * (tau * d.fy + dpd);
    r.s = R * (tau * d.fy - phi);
    // (dp/drho)_T / (R T): cp = cv + T (dp/dT)^2 / (rho^2 (dp/drho)_T) is not
    // defined where the isotherm does not rise (at the critical point, where
    // it is zero but for rounding, and inside the two-phase dome).
    const double rise = 2.0 * dpd + d2pdd;
    r.cv = -R * tt;
    r.cp = rise > 0.0 ? R * (-tt + x * x / rise) : nan;
    r.w = std::sqrt(1000.0 * rt * (rise - x * x / tt));
    return r;
}

}  // namespace

Properties region3(double rho, double T) {
    const double delta = rho / rhoc, tau = Tc / T;
    return region3_properties(rho, T, delta, tau, sums::sum_with_derivatives<tables::region3>(delta, tau));
}

// The derivatives from phi: (dp/drho)_T = RT (2 d phi_d + d^2 phi_dd),
// (dp/dT)_rho = rho R (d phi_d - d t phi_dt), (dh/dT)_rho = R (d phi_d -
// t^2 phi_tt - d t phi_dt), (dh/drho)_T = RT/rho (d phi_d + d^2 phi_dd +
// d t phi_dt), (ds/dT)_rho = -R t^2 phi_tt / T, (ds/drho)_T = R/rho (d t phi_dt - d phi_d).
Region3Derivatives region3_with_derivatives(double rho, double T) {
    const double delta = rho / rhoc, tau = Tc / T;
    const sums::Derivatives d = sums::sum_with_derivatives<tables::region3>(delta, tau);
    const double n1 = tables::region3_n1;
    const double dpd = n1 + delta * d.fx;                   // delta phi_delta
    const double d2pdd = -n1 + delta * delta * d.fxx;       // delta^2 phi_delta_delta
    const double dtpdt = delta * tau * d.fxy;               // delta tau phi_delta_tau
    const double tt = tau * tau * d.fyy;                    // tau^2 phi_tau_tau
    const double rt = R * T;
    Region3Derivatives r;
    r.x = region3_properties(rho, T, delta, tau, d);
    r.dp_drho = rt * (2.0 * dpd + d2pdd) / 1000.0;
    r.dp_dT = rho * R * (dpd - dtpdt) / 1000.0;
    r.dh_dT = R * (dpd - tt - dtpdt);
    r.dh_drho = rt / rho * (dpd + d2pdd + dtpdt);
    r.ds_dT = -R * tt / T;
    r.ds_drho = R / rho * (dtpdt - dpd);
    return r;
}

// p = rho R T delta phi_delta, (dp/drho)_T = R T (2 delta phi_d + delta^2 phi_dd).
PressureSlope region3_pressure(double rho, double T) {
    const double delta = rho / rhoc, tau = Tc / T;
    const auto [si, sii] = sums::sum_x_derivatives<tables::region3>(delta, tau);
    const double n1 = tables::region3_n1;
    const double dpd = n1 + si;    // delta phi_delta
    const double d2pdd = -n1 + sii;  // delta^2 phi_delta_delta
    const double rt = R * T;
    return {rho * rt * dpd / 1000.0, rt * (2.0 * dpd + d2pdd) / 1000.0};
}

DensitySolution region3_density(double p, double T) {
    Branch branch = Branch::single;
    if (T < Tc) branch = p >= psat(T) ? Branch::liquid : Branch::vapour;
    return region3_density(p, T, branch, region3_subregion(p, T));
}

DensitySolution region3_saturated_density(double p, double T, bool liquid) {
    return region3_density(p, T, liquid ? Branch::liquid : Branch::vapour,
                           region3_saturation_subregion(p, liquid));
}

// The root of p3(rho, T) = p on one branch.  A density is "past the root"
// when p3 is above p on a rising part of the isotherm; on the vapour branch
// also any density where the isotherm no longer rises (the loop between the
// spinodals lies above the vapour root), on the liquid branch any density
// where it does not rise yet counts as below the root.  The bracket keeps
// the largest density below and the smallest past the root; a Newton step
// that would leave it, or a slope that is not positive, is replaced by a
// bisection.
DensitySolution region3_density(double p, double T, Branch branch, char start_subregion, int max_steps) {
    DensitySolution sol;
    double lo = rho_lightest, hi = rho_densest;
    if (branch == Branch::vapour) hi = rhoc;
    if (branch == Branch::liquid) lo = rhoc;
    sol.start_subregion = start_subregion;
    double rho = 1.0 / region3_subregion_volume(start_subregion, p, T);
    if (!(rho > lo && rho < hi)) rho = 0.5 * (lo + hi);
    for (int step = 1; step <= max_steps; ++step) {
        sol.steps = step;
        const PressureSlope ps = region3_pressure(rho, T);
        const double f = ps.p - p;
        const bool rising = ps.dp_drho > 0.0;
        bool past = f > 0.0 && rising;
        if (branch == Branch::vapour) past = f > 0.0 || !rising;
        if (f == 0.0 && rising) break;
        if (past) {
            hi = rho;
        } else {
            lo = rho;
        }
        double next = rising ? rho - f / ps.dp_drho : nan;
        // A step this small is the end: taken as it is, even onto the bracket.
        if (std::fabs(next - rho) <= step_tolerance * rho) {
            rho = next;
            break;
        }
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        rho = next;
        if (hi - lo <= 4.0 * std::numeric_limits<double>::epsilon() * rho) break;
    }
    sol.rho = std::isfinite(rho) && rho > 0.0 ? rho : nan;
    return sol;
}

}  // namespace if97
