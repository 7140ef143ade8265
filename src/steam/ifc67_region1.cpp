// Sub-region 1 of IFC-67: compressed liquid up to 662 deg F (350 C),
// from the reduced Gibbs function zeta1(beta, theta).
#include <cmath>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"

using namespace ifc67;

// IFC-67 sub-region 1: reduced volume chi1 = d zeta1/d beta, entropy
// sigma1 = -d zeta1/d theta and enthalpy eps1 = zeta1 + theta sigma1.
Ifc67Reduced region1_reduced(double beta, double theta) {
    // Powers of theta and beta are formed once because chi, eps and sigma all share them.
    const double t2 = theta * theta;
    const double t10 = std::pow(theta, 10), t11 = t10 * theta, t17 = std::pow(theta, 17);
    const double t18 = t17 * theta, t19 = t18 * theta;
    const double tm6 = 1.0 / std::pow(theta, 6), tm7 = tm6 / theta;
    const double tm20 = 1.0 / std::pow(theta, 20), tm21 = tm20 / theta;
    const double b2 = beta * beta, b3 = b2 * beta, b4 = b3 * beta;

    const double y = 1.0 - a[1] * t2 - a[2] * tm6;
    // dy is dy/dtheta; chi does not need it, but eps and sigma do.
    const double dy = -2.0 * a[1] * theta + 6.0 * a[2] * tm7;
    // A negative radicand makes z NaN, which spreads through chi, eps and sigma to the caller.
    const double z = y + std::sqrt(a[3] * y * y - 2.0 * a[4] * theta + 2.0 * a[5] * beta);
    const double z_m5_17 = std::pow(z, -5.0 / 17.0);

    const double a6t = a[6] - theta;
    const double a6t9 = std::pow(a6t, 9), a6t10 = a6t9 * a6t;
    const double d7 = a[7] + t19;
    const double d8 = a[8] + t11;
    const double a10b = a[10] + beta;
    const double a10b3 = 1.0 / (a10b * a10b * a10b), a10b4 = a10b3 / a10b;
    // p17 and w20 are the beta parts of their terms. chi uses their beta-derivatives written out,
    // so a change here must be repeated there.
    const double p17 = A[17] * beta + A[18] * b2 + A[19] * b3;
    const double w20 = a10b3 + a[11] * beta;

    const double chi = A[11] * a[5] * z_m5_17 + A[12] + A[13] * theta + A[14] * t2 +
                       A[15] * a6t10 + A[16] / d7 -
                       (A[17] + 2.0 * A[18] * beta + 3.0 * A[19] * b2) / d8 -
                       A[20] * t18 * (a[9] + t2) * (a[11] - 3.0 * a10b4) +
                       3.0 * A[21] * (a[12] - theta) * b2 + 4.0 * A[22] * tm20 * b3;

    // For A[nu] theta^(nu-1), zeta + theta sigma leaves the factor (2 - nu), hence the subtraction
    // of sum_e below. At nu = 2 the enthalpy share is zero; at nu = 1 the entropy share is.
    double sum_e = 0.0, sum_s = 0.0, tp = 1.0;  // tp = theta^(nu-1)
    for (int nu = 1; nu <= 10; ++nu) {
        sum_e += (nu - 2) * A[nu] * tp;
        if (nu >= 2) sum_s += (nu - 1) * A[nu] * tp / theta;
        tp *= theta;
    }
    // A[13] is absent because its term is linear in theta, so zeta and theta sigma cancel.
    const double eps =
        A[0] * theta - sum_e +
        A[11] * z_m5_17 *
            (z * (17.0 * (z / 29.0 - y / 12.0) + 5.0 / 12.0 * theta * dy) + a[4] * theta -
             (a[3] - 1.0) * theta * y * dy) +
        beta * (A[12] - A[14] * t2 + A[15] * (9.0 * theta + a[6]) * a6t9 +
                A[16] * (20.0 * t19 + a[7]) / (d7 * d7)) -
        (12.0 * t11 + a[8]) * p17 / (d8 * d8) + A[20] * t18 * (17.0 * a[9] + 19.0 * t2) * w20 +
        A[21] * a[12] * b3 + 21.0 * A[22] * tm20 * b4;
    const double sigma =
        A[0] * std::log(theta) - sum_s +
        A[11] * z_m5_17 * ((5.0 / 12.0 * z - (a[3] - 1.0) * y) * dy + a[4]) +
        beta * (-A[13] - 2.0 * A[14] * theta + 10.0 * A[15] * a6t9 +
                19.0 * A[16] * t18 / (d7 * d7)) -
        11.0 * t10 * p17 / (d8 * d8) + A[20] * t17 * (18.0 * a[9] + 20.0 * t2) * w20 +
        A[21] * b3 + 20.0 * A[22] * tm21 * b4;
    return {chi, eps, sigma};
}

// Specific volume of compressed liquid, IFC-67 sub-region 1.
double VPT1(SteamContext& ctx, double p, double t) {
    if (ctx.failed) return std::nan("");
    // The upper limit is 1600 deg F, so passing does not prove that the state lies in sub-region
    // 1. At the lower limit theta is still about 0.223, which keeps the logarithm and negative
    // powers finite.
    if (p < min_pressure || p > max_pressure || t < min_temp_kernel || t > max_temp)
        return steam_fail(ctx, "VPT1 (PIN,TIN)", p, t);
    // For example, 212 deg F gives 671.67 / 1165.14, about 0.5765.
    ctx.theta = (t + rankine_offset) / crit_temp_r;
    ctx.beta = p / crit_pressure;
    const double v = region1_reduced(ctx.beta, ctx.theta).chi_or_beta * crit_volume;
    // NaN inputs pass the range comparisons and are caught here, before ctx.volume is overwritten.
    if (!std::isfinite(v)) return steam_fail(ctx, "VPT1 (PIN,TIN)", p, t);
    ctx.volume = v;
    return v;
}
