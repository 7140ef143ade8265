#include "sizing/expansion_factors.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "numeric/polynomial.h"
#include "record/calculation_record.h"
#include "sizing/coefficient_standards.h"

namespace {

using std::pow;
using std::sqrt;

constexpr double inches_water_per_psi = expansion_inches_water_per_psi;
constexpr double default_dp = 100.0;   // inches of water, when no differential is given

// Orifice expansion coefficient F of Y = s - F x T, as a polynomial of beta.
struct OrificeForm {
    int16_t meter_style;
    int16_t tap_first;
    int16_t tap_last;   // 0..0: any tap
    std::array<double, 14> f;   // coefficients of b^0 .. b^13
    int degree = 0;             // the highest power with a coefficient
};

// A form with its degree found from its coefficients.
constexpr OrificeForm form(int16_t style, int16_t tap_first, int16_t tap_last, std::array<double, 14> f) {
    int degree = 13;
    while (degree > 0 && f[static_cast<std::size_t>(degree)] == 0.0) --degree;
    return {style, tap_first, tap_last, f, degree};
}

constexpr std::array<OrificeForm, 8> kOrificeForms = {{
    // Buckingham orifice expansion factor, ASME MFC-3M (1989): flange, corner and radius taps.
    form(1, 1, 3, {0.41, 0, 0, 0, 0.35}),
    // Pipe-tap expansion factor, ASME MFC-3M (1989): 0.333 + 1.145 (b^2 + 0.7 b^5 + 12 b^13).
    form(1, 4, 4, {0.333, 0, 1.145, 0, 0, 0.8015, 0, 0, 0, 0, 0, 0, 0, 13.74}),
    // Segmental orifice expansion factor polynomial.
    form(2, 0, 0, {0.6439, -2.506, 7.05, -8.003, 3.468}),
    // Eccentric orifice expansion factor polynomial.
    form(3, 0, 0, {0.1926, 0.574, 0.9675, -4.24, 3.62}),
    // Integral orifice, honed meter run, quadrant and conic plates: the concentric form.
    form(4, 0, 0, {0.41, 0, 0, 0, 0.35}),
    form(5, 0, 0, {0.41, 0, 0, 0, 0.35}),
    form(6, 0, 0, {0.41, 0, 0, 0, 0.35}),
    form(7, 0, 0, {0.41, 0, 0, 0, 0.35}),
}};

// F of an orifice form by Horner's rule from its highest power: the zero
// terms above it would add nothing, and the solvers evaluate F on every pass.
double orifice_f(const OrificeForm& form, double b) {
    double v = 0.0;
    for (int i = form.degree; i >= 0; --i) v = v * b + form.f[static_cast<std::size_t>(i)];
    return v;
}

const OrificeForm* orifice_form(int style, int tap) {
    for (const OrificeForm& f : kOrificeForms) {
        if (f.meter_style != style) continue;
        if (f.tap_first == 0 || (tap >= f.tap_first && tap <= f.tap_last)) return &f;
    }
    return nullptr;
}

bool uses_orifice_form(const CalcRecord& r, int prev_meter_type) {
    return r.meter_type == meter_orifice || (r.meter_type == meter_special && prev_meter_type == meter_orifice);
}

// Expansibility of orifice plates, ISO 5167-2:2003 (5.3.2.2), from the
// pressure ratio p2 / p1: eps1 = 1 - (0.351 + 0.256 b^4 + 0.93 b^8) (1 - (p2/p1)^(1/k)).
// Downstream taps take Y2 = eps1 sqrt(p1 / p2) = eps1 sqrt(1 + x2), like the other forms.
double iso_expansibility(double b, double k, double ratio, bool upstream) {
    const double b4 = (b * b) * (b * b);
    const double p2_over_p1 = upstream ? 1.0 - ratio : 1.0 / (1.0 + ratio);
    const double eps1 = 1.0 - (0.351 + 0.256 * b4 + 0.93 * (b4 * b4)) * (1.0 - pow(p2_over_p1, 1.0 / k));
    return upstream ? eps1 : sqrt(1.0 + ratio) * eps1;
}

// The differential of the expansion factor: the vapour part for wet vapour.
double expansion_dp(const CalcRecord& r) {
    double dp = r.dp_norm;
    if (r.use_quality == 1) {
        const double x = r.quality_pct / 100.0;
        // Wet vapour: the vapour part of the differential by the two-phase orifice relation (factor 1.26).
        const double d = 1.0 + 1.26 * ((1.0 - x) / x) * sqrt(r.flow_prop / r.base_prop);
        dp = r.dp_norm / (d * d);
    }
    return dp > 0.0 ? dp : default_dp;
}

double y_of_record(const CalcRecord& r, int prev_meter_type) {
    const double b = r.fad * r.beta;
    const double k = r.k_or_fp;
    const double ratio = expansion_dp(r) / (r.flow_pressure * inches_water_per_psi);
    const bool upstream = r.fluid_tap == 0;

    if (uses_orifice_form(r, prev_meter_type)) {
        // ISO 5167-2:2003 takes the beta of the passes as it stands.
        if (iso_5167_2003_plate(r)) return iso_expansibility(r.beta, k, ratio, upstream);
        const OrificeForm* form = orifice_form(r.meter_style, r.tap_style);
        if (form == nullptr) return 0.0;
        const double f = orifice_f(*form, b);
        // Orifice expansion factor Y1 = 1 - F x1 / k; downstream taps Y2 = Y1 sqrt(1 + x2).
        if (upstream) return 1.0 - f * ratio / k;
        const double s = sqrt(1.0 + ratio);
        return s - f * ratio / (k * s);
    }

    if (iso_nozzle_or_venturi(r)) {
        // Isentropic expansibility of ISO 5167-3:2003 / -4:2003 with its k = 1
        // limit, from dp / p1 (upstream: the ratio; downstream taps: p1 = p2 + dp)
        // and the beta of the passes; downstream taps take Y2 = eps1 sqrt(1 + x2).
        const double dp_over_p1 = upstream ? ratio : ratio / (1.0 + ratio);
        const double eps1 = isentropic_expansibility(r.beta, k, dp_over_p1);
        return upstream ? eps1 : sqrt(1.0 + ratio) * eps1;
    }

    // Isentropic expansion factor of nozzles and venturis, ASME MFC-3M (1989) / ISO 5167.
    const double tau = upstream ? 1.0 - ratio : 1.0 / (1.0 + ratio);
    const double b4 = (b * b) * (b * b);
    const double n = k > 1.0 ? pow(tau, 2.0 / k) * (k / (k - 1.0)) * (1.0 - b4) * (1.0 - pow(tau, (k - 1.0) / k)) : 0.0;
    const double m = (1.0 - b4 * pow(tau, 2.0 / k)) * (1.0 - tau);
    const double y1 = sqrt(n / m);
    return upstream ? y1 : sqrt(1.0 + ratio) * y1;
}

// Permanent pressure loss fraction a0 + a1 b + a2 b^2 + a3 b^3 of the differential.
struct LossRow {
    int16_t meter_type;
    int16_t tap_style;   // 0: any; venturis: 1 the 15-degree exit cone, 2 the 7-degree one
    std::array<double, 4> a;
};

constexpr std::array<LossRow, 6> kLoss = {{
    // Orifice plate, flow nozzle: permanent loss as a fraction of the differential.
    {1, 0, {1.0, -0.24, -0.52, -0.16}},
    {2, 0, {1.0, 0.014, -2.06, 1.18}},
    // Classical venturi, 15-degree and 7-degree exit cones.
    {3, 1, {0.436, -0.86, 0.59, 0.0}},
    {3, 0, {0.218, -0.42, 0.38, 0.0}},
    // Universal venturi tube and lo-loss flow tube, the makers' curves.
    {4, 0, {0.065, 0.092, -0.167, 0.0}},
    {5, 0, {0.151, -0.304, 0.182, 0.0}},
}};

}  // namespace

TapPressures tap_pressures(const CalcRecord& r, double dp) {
    const double dp_psi = dp / inches_water_per_psi;
    if (r.fluid_tap == 0) return {r.flow_pressure, r.flow_pressure - dp_psi};
    return {r.flow_pressure + dp_psi, r.flow_pressure};
}

double expansion_factor(const CalcRecord& r, int prev_meter_type) {
    // A factor that is not finite (zero pressure, no quality) is no factor:
    // 0 makes the solver fail instead of storing it.
    const double y = y_of_record(r, prev_meter_type);
    return std::isfinite(y) ? y : 0.0;
}

double permanent_pressure_loss(const CalcRecord& r) {
    if (!(r.dp_max > 0.0)) return 0.0;
    const double b = r.fad * r.beta;
    for (const LossRow& row : kLoss) {
        if (row.meter_type != r.meter_type) continue;
        if (row.tap_style != 0 && row.tap_style != r.tap_style) continue;
        const double loss = polynomial(row.a, b) * r.dp_max;
        return std::isfinite(loss) ? loss : 0.0;
    }
    return 0.0;
}
