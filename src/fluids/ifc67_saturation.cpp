// Saturation line of IFC-67 (the K-function) and its inverse.
#include <cmath>

#include "fluids/ifc67.h"
#include "fluids/ifc67_constants.h"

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

// Saturation pressure, IFC-67 K-function:
// betaK = exp{ (1/theta) sum(k_i tau^i) / (1 + k6 tau + k7 tau^2) - tau / (k8 tau^2 + k9) }.
double reduced_sat_pressure(double theta, double* dbeta_dtheta) {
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
    const double expo = num / (theta * den) - tau / q;
    const double beta = std::exp(expo);
    if (dbeta_dtheta) {
        const double dexpo = -num / (theta * theta * den) -
                             (dnum * den - num * dden) / (theta * den * den) +
                             (k[8] - k[7] * tau * tau) / (q * q);
        *dbeta_dtheta = beta * dexpo;
    }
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

// Saturation temperature: secant iteration on f(T) = P - Psat(T) between
// 32.0 and 705.47 deg F, stopping at |f| <= 0.0001 psi.
double sat_temperature(SteamContext& ctx, double p) {
    ctx.sat_temperature_steps = 0;
    if (ctx.failed) return std::nan("");
    if (!sat_pressure_in_range(p)) return 0.0;
    auto f = [&](double t) { return p - reduced_sat_pressure((t + rankine_offset) / crit_temp_r, nullptr) * crit_pressure; };
    double t0 = sat_min_temp, t1 = crit_temp_f;
    double f0 = f(t0), f1 = f(t1);
    int steps = 0;
    while (std::fabs(f1) > sat_temperature_tol && steps < sat_temperature_max_steps) {
        if (f1 == f0) break;  // flat secant: no further progress possible
        double t2 = t1 - (t1 - t0) * f1 / (f1 - f0);
        if (t2 < sat_min_temp) t2 = sat_min_temp;
        if (t2 > crit_temp_f) t2 = crit_temp_f;
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = f(t1);
        ++steps;
    }
    ctx.sat_temperature_steps = steps;
    ctx.temperature = t1;
    return t1;
}
