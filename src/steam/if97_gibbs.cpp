// IAPWS-IF97 regions with a Gibbs function g(p,T)/(RT) = gamma(pi, tau):
// region 1 (compressed liquid), region 2 (vapour) with the supplementary
// equation for metastable vapour, and region 5 (high-temperature steam).
#include <cmath>

#include "steam/if97.h"
#include "steam/if97_sums.h"

namespace if97 {
namespace {

// gamma and its derivatives with respect to pi and tau.
struct Gamma {
    double g, gp, gpp, gt, gtt, gpt;
};

// Properties from the reduced Gibbs function (R7-97 Tables 3, 12, 39).
Properties from_gibbs(double p, double T, double pi, double tau, const Gamma& y) {
    Properties x;
    x.p = p;
    x.T = T;
    const double rt = R * T;
    x.v = pi * y.gp * rt / (1000.0 * p);
    x.rho = 1.0 / x.v;
    x.h = rt * tau * y.gt;
    x.u = rt * (tau * y.gt - pi * y.gp);
    x.s = R * (tau * y.gt - y.g);
    x.cp = -R * tau * tau * y.gtt;
    const double a = y.gp - tau * y.gpt;
    x.cv = R * (-tau * tau * y.gtt + a * a / y.gpp);
    x.w = std::sqrt(1000.0 * rt * y.gp * y.gp / (a * a / (tau * tau * y.gtt) - y.gpp));
    return x;
}

// The ideal-gas part gamma0 = ln pi + sum n tau^J and its derivatives.
template <const auto& Table>
Gamma ideal_part(double pi, double tau) {
    constexpr int lo = sums::lowest(Table, &tables::IdealTerm::J);
    constexpr int hi = sums::highest(Table, &tables::IdealTerm::J);
    const sums::Powers<lo, hi> tp(tau);
    double g = std::log(pi), gt = 0.0, gtt = 0.0;
    for (const tables::IdealTerm& t : Table) {
        const double a = t.n * tp[t.J];
        g += a;
        gt += t.J * a;
        gtt += t.J * (t.J - 1) * a;
    }
    return {g, 1.0 / pi, -1.0 / (pi * pi), gt / tau, gtt / (tau * tau), 0.0};
}

// Ideal-gas part plus residual part sum n pi^I (tau - shift)^J.
template <const auto& Ideal, const auto& Residual>
Gamma ideal_plus_residual(double pi, double tau, double shift) {
    const Gamma o = ideal_part<Ideal>(pi, tau);
    const sums::Derivatives r = sums::sum_with_derivatives<Residual>(pi, tau - shift);
    return {o.g + r.f, o.gp + r.fx, o.gpp + r.fxx, o.gt + r.fy, o.gtt + r.fyy, r.fxy};
}

}  // namespace

// Region 1: gamma = sum n (7.1 - pi)^I (tau - 1.222)^J (R7-97 Eq. 7).
Properties region1(double p, double T) {
    const double pi = p / r1_p_star, tau = r1_T_star / T;
    const sums::Derivatives d = sums::sum_with_derivatives<tables::region1>(7.1 - pi, tau - 1.222);
    return from_gibbs(p, T, pi, tau, {d.f, -d.fx, d.fxx, d.fy, d.fyy, -d.fxy});
}

// Region 2: gamma = gamma0 + sum n pi^I (tau - 0.5)^J (R7-97 Eq. 15).
Properties region2(double p, double T) {
    const double pi = p / r2_p_star, tau = r2_T_star / T;
    return from_gibbs(p, T, pi, tau,
                      ideal_plus_residual<tables::region2_ideal, tables::region2_residual>(pi, tau, 0.5));
}

// Metastable vapour: the supplementary equation of R7-97 Eq. 18.
Properties region2_metastable(double p, double T) {
    const double pi = p / r2_p_star, tau = r2_T_star / T;
    return from_gibbs(
        p, T, pi, tau,
        ideal_plus_residual<tables::region2_metastable_ideal, tables::region2_metastable_residual>(pi, tau, 0.5));
}

// Region 5: gamma = gamma0 + sum n pi^I tau^J (R7-97(2012) Eq. 32).
Properties region5(double p, double T) {
    const double pi = p / r5_p_star, tau = r5_T_star / T;
    return from_gibbs(p, T, pi, tau,
                      ideal_plus_residual<tables::region5_ideal, tables::region5_residual>(pi, tau, 0.0));
}

}  // namespace if97
