// Saturation line of IFC-67 (the K-function) and its inverse.
#include <algorithm>
#include <cmath>

#include "steam/ifc67.h"
#include "steam/ifc67_constants.h"

using namespace ifc67;

namespace {
// Lowest pressure of the saturation routines: Psat at 32.0 deg F, to the
// digits carried by the saturation tables.
constexpr double sat_low_pressure = 0.088589;
constexpr int sat_temperature_max_steps = 199;
constexpr double sat_temperature_tol = 0.0001;  // psi
}  // namespace

double sat_min_pressure() { return sat_low_pressure; }

int sat_temp_in_range(double t) { return t >= sat_min_temp && t <= crit_temp_f ? 1 : 0; }

int sat_pressure_in_range(double p) {
    return p >= sat_low_pressure && p <= crit_pressure ? 1 : 0;
}

namespace {

// The exponent of the K-function, ln betaK, and its derivative in theta.
double sat_exponent(double theta, double* dexpo_dtheta) {
    const double tau = 1.0 - theta;
    double num = 0.0, dnum = 0.0, tp = 1.0;  // tp = tau^(i-1)
    for (int i = 1; i <= 5; ++i) {
        dnum += i * k[i - 1] * tp;
        tp *= tau;
        num += k[i - 1] * tp;
    }
    const double den = 1.0 + k[5] * tau + k[6] * tau * tau;
    const double dden = k[5] + 2.0 * k[6] * tau;
    const double q = k[7] * tau * tau + k[8];
    if (dexpo_dtheta) {
        *dexpo_dtheta = -num / (theta * theta * den) - (dnum * den - num * dden) / (theta * den * den) +
                        (k[8] - k[7] * tau * tau) / (q * q);
    }
    return num / (theta * den) - tau / q;
}

// A first Tsat (as theta) from the Clausius-Clapeyron form: 1/T linear in
// ln P through the two ends of the saturation line.  At the critical
// pressure it is exactly 1.
const double sat_estimate_slope =
    (crit_temp_r / (sat_min_temp + rankine_offset) - 1.0) / std::log(crit_pressure / sat_low_pressure);

double sat_theta_estimate(double p) { return 1.0 / (1.0 + sat_estimate_slope * std::log(crit_pressure / p)); }

}  // namespace

// Saturation pressure, IFC-67 K-function:
// betaK = exp{ (1/theta) sum(k_i tau^i) / (1 + k6 tau + k7 tau^2) - tau / (k8 tau^2 + k9) }.
double reduced_sat_pressure(double theta, double* dbeta_dtheta) {
    double dexpo = 0.0;
    const double beta = std::exp(sat_exponent(theta, dbeta_dtheta ? &dexpo : nullptr));
    if (dbeta_dtheta) *dbeta_dtheta = beta * dexpo;
    return beta;
}

double sat_pressure(SteamContext& ctx, double t) {
    if (ctx.failed) return std::nan("");
    if (!sat_temp_in_range(t)) return 0.0;
    double dbeta = 0.0;
    const double beta = reduced_sat_pressure((t + rankine_offset) / crit_temp_r, &dbeta);
    ctx.sat_press = beta * crit_pressure;
    ctx.dpsat_dt = dbeta * crit_pressure / crit_temp_r;
    return ctx.sat_press;
}

// Saturation temperature: Newton's method on f(T) = P - Psat(T) with the
// derivative of the K-function, stepping in 1/T and ln P (in which the
// saturation line is nearly straight) from the Clausius-Clapeyron estimate,
// kept within 32.0 to 705.47 deg F; it stops at |f| <= 0.0001 psi.
double sat_temperature(SteamContext& ctx, double p) {
    ctx.sat_temperature_steps = 0;
    if (ctx.failed) return std::nan("");
    if (!sat_pressure_in_range(p)) return 0.0;
    if (p == ctx.sat_t_p) return ctx.temperature = ctx.sat_t_t;
    constexpr double theta_min = (sat_min_temp + rankine_offset) / crit_temp_r;
    const double ln_p = std::log(p / crit_pressure);
    double theta = sat_theta_estimate(p);
    int steps = 0;
    for (;;) {
        double dexpo = 0.0;
        const double expo = sat_exponent(theta, &dexpo);
        if (std::fabs(p - std::exp(expo) * crit_pressure) <= sat_temperature_tol) break;
        if (steps >= sat_temperature_max_steps || dexpo == 0.0) break;
        // d(ln betaK)/d(1/theta) = -theta^2 d(ln betaK)/d(theta).
        const double inverse = 1.0 / theta + (expo - ln_p) / (theta * theta * dexpo);
        theta = inverse > 0.0 ? 1.0 / inverse : 1.0;
        if (theta < theta_min) theta = theta_min;
        if (theta > 1.0) theta = 1.0;
        ++steps;
    }
    ctx.sat_temperature_steps = steps;
    // In deg F within the range whatever the rounding of the conversion.
    const double t = std::clamp(theta * crit_temp_r - rankine_offset, sat_min_temp, crit_temp_f);
    ctx.sat_t_p = p;
    ctx.sat_t_t = t;
    ctx.temperature = t;
    return t;
}
