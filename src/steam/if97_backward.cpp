// The backward equations of IAPWS-IF97: T(p,h) and T(p,s) of regions 1 and
// 2 (R7-97 sections 5.2.3, 6.3), T(p,h), v(p,h), T(p,s), v(p,s) of region 3
// (SR3-03), and the boundaries B2bc and h3ab between their subregions.
#include <cmath>

#include "steam/if97.h"
#include "steam/if97_backward_tables.h"
#include "steam/if97_sums.h"

namespace if97 {
namespace {

using tables::BackwardForm;

// out = out* sum n (p/p* + p_shift)^I (sign x/x* + x_shift)^J.
template <const auto& Table>
double backward(const BackwardForm& f, double p, double x) {
    return f.out_star * sums::sum_of<Table>(p / f.p_star + f.p_shift, f.in_sign * x / f.in_star + f.in_shift);
}

// Region 2a T(p,s): T = sum n pi^I (s/2 - 2)^J with I a multiple of 1/4 (R7-97 Eq. 25).
double region2a_T_ps(double p, double s) {
    const auto& table = tables::bw_2a_T_ps;
    const BackwardForm& f = tables::form_2a_T_ps;
    const sums::Powers<-6, 6> qp(std::sqrt(std::sqrt(p / f.p_star)));
    constexpr int j_lo = sums::lowest(table, &tables::RealPowerTerm::J);
    constexpr int j_hi = sums::highest(table, &tables::RealPowerTerm::J);
    const sums::Powers<j_lo, j_hi> yp(f.in_sign * s / f.in_star + f.in_shift);
    double sum = 0.0;
    for (const tables::RealPowerTerm& t : table) sum += t.n * qp[static_cast<int>(4.0 * t.I)] * yp[t.J];
    return f.out_star * sum;
}

}  // namespace

double region1_T_ph(double p, double h) { return backward<tables::bw_1_T_ph>(tables::form_1_T_ph, p, h); }
double region1_T_ps(double p, double s) { return backward<tables::bw_1_T_ps>(tables::form_1_T_ps, p, s); }

// B2bc: pi = n1 + n2 eta + n3 eta^2 (R7-97 Eq. 20) and its inverse (Eq. 21).
double b2bc_pressure(double h) {
    const auto& n = tables::b2bc;
    return n[0] + n[1] * h + n[2] * h * h;
}
double b2bc_enthalpy(double p) {
    const auto& n = tables::b2bc;
    return n[3] + std::sqrt((p - n[4]) / n[2]);
}

// h3ab(p) = n1 + n2 pi + n3 pi^2 + n4 pi^3 (SR3-03 Eq. 1).
double b3ab_enthalpy(double p) {
    const auto& n = tables::b3ab;
    return n[0] + p * (n[1] + p * (n[2] + p * n[3]));
}

char region2_ph_subregion(double p, double h) {
    if (p <= tables::p_2ab) return 'a';
    return p <= tables::p_2bc_min || h >= b2bc_enthalpy(p) ? 'b' : 'c';
}

char region2_ps_subregion(double p, double s) {
    if (p <= tables::p_2ab) return 'a';
    return s >= tables::s_2bc ? 'b' : 'c';
}

double region2_T_ph(double p, double h) {
    switch (region2_ph_subregion(p, h)) {
    case 'a': return backward<tables::bw_2a_T_ph>(tables::form_2a_T_ph, p, h);
    case 'b': return backward<tables::bw_2b_T_ph>(tables::form_2b_T_ph, p, h);
    default: return backward<tables::bw_2c_T_ph>(tables::form_2c_T_ph, p, h);
    }
}

double region2_T_ps(double p, double s) {
    switch (region2_ps_subregion(p, s)) {
    case 'a': return region2a_T_ps(p, s);
    case 'b': return backward<tables::bw_2b_T_ps>(tables::form_2b_T_ps, p, s);
    default: return backward<tables::bw_2c_T_ps>(tables::form_2c_T_ps, p, s);
    }
}

char region3_ph_subregion(double p, double h) { return h <= b3ab_enthalpy(p) ? 'a' : 'b'; }
char region3_ps_subregion(double, double s) { return s <= tables::s_3ab ? 'a' : 'b'; }

double region3_T_ph(double p, double h) {
    return region3_ph_subregion(p, h) == 'a' ? backward<tables::bw_3a_T_ph>(tables::form_3a_T_ph, p, h)
                                             : backward<tables::bw_3b_T_ph>(tables::form_3b_T_ph, p, h);
}
double region3_v_ph(double p, double h) {
    return region3_ph_subregion(p, h) == 'a' ? backward<tables::bw_3a_v_ph>(tables::form_3a_v_ph, p, h)
                                             : backward<tables::bw_3b_v_ph>(tables::form_3b_v_ph, p, h);
}
double region3_T_ps(double p, double s) {
    return region3_ps_subregion(p, s) == 'a' ? backward<tables::bw_3a_T_ps>(tables::form_3a_T_ps, p, s)
                                             : backward<tables::bw_3b_T_ps>(tables::form_3b_T_ps, p, s);
}
double region3_v_ps(double p, double s) {
    return region3_ps_subregion(p, s) == 'a' ? backward<tables::bw_3a_v_ps>(tables::form_3a_v_ps, p, s)
                                             : backward<tables::bw_3b_v_ps>(tables::form_3b_v_ps, p, s);
}

}  // namespace if97
