#include "sizing/iso_5167_devices.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

using D = IsoDevice;
using T = OrificeTaps;

constexpr double any = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

double pow4(double b) { return (b * b) * (b * b); }

// Every row of a device has the same beta range (the range in which the
// standard states its C and its uncertainty).
constexpr bool one_beta_range_per_device() {
    for (const IsoLimitRow& a : iso_limit_rows)
        for (const IsoLimitRow& b : iso_limit_rows)
            if (a.device == b.device &&
                (a.limits.beta_low != b.limits.beta_low || a.limits.beta_high != b.limits.beta_high))
                return false;
    return true;
}
static_assert(one_beta_range_per_device());

// The name of each device, and the constant C of the classical Venturi
// tubes, ISO 5167-4:2003: "as cast" (5.5.2) 0.984, machined (5.5.3) 0.995,
// rough-welded sheet iron (5.5.4) 0.985 (0: a C of an equation).
struct DeviceRow {
    IsoDevice device;
    std::string_view name;
    double tube_c;
};

constexpr std::array<DeviceRow, 7> device_rows = {{
    {D::orifice_plate, "ISO 5167-2:2003 ORIFICE PLATE", 0.0},
    {D::isa_1932_nozzle, "ISO 5167-3:2003 ISA 1932 NOZZLE", 0.0},
    {D::long_radius_nozzle, "ISO 5167-3:2003 LONG RADIUS NOZZLE", 0.0},
    {D::venturi_nozzle, "ISO 5167-3:2003 VENTURI NOZZLE", 0.0},
    {D::venturi_as_cast, "ISO 5167-4:2003 VENTURI, AS CAST", 0.984},
    {D::venturi_machined, "ISO 5167-4:2003 VENTURI, MACHINED", 0.995},
    {D::venturi_rough_welded, "ISO 5167-4:2003 VENTURI, ROUGH-WELDED", 0.985},
}};

// ---- uncertainty of C, percent at about 95 % ----

// U_C = a + b beta + c4 beta^4 over beta_from <= beta <= beta_to; the first
// row of the device from the top that covers beta gives it (so a beta on a
// boundary takes the row above).  Rows marked "not confirmed" come from one
// reading of the standard that could not be checked against the printed
// text: correct them here.
struct CoefficientUncertaintyRow {
    IsoDevice device;
    double beta_from, beta_to;
    double a, b, c4;
};

constexpr std::array<CoefficientUncertaintyRow, 10> coefficient_uncertainty_rows = {{
    // ISO 5167-2:2003 (5.3.3.1): 0.5 % for 0.2 <= beta <= 0.6, (0.7 - beta) %
    // below, (1.667 beta - 0.5) % above.
    {D::orifice_plate, 0.2, 0.6, 0.5, 0.0, 0.0},
    {D::orifice_plate, 0.1, 0.2, 0.7, -1.0, 0.0},
    {D::orifice_plate, 0.6, 0.75, -0.5, 1.667, 0.0},
    // ISO 5167-3:2003 (5.1), ISA 1932 nozzle: 0.8 % to beta 0.6, (2 beta - 0.4) % above. Not confirmed.
    {D::isa_1932_nozzle, 0.3, 0.6, 0.8, 0.0, 0.0},
    {D::isa_1932_nozzle, 0.6, 0.8, -0.4, 2.0, 0.0},
    // ISO 5167-3:2003 (5.2), long radius nozzle: 2.0 %. Not confirmed.
    {D::long_radius_nozzle, 0.2, 0.8, 2.0, 0.0, 0.0},
    // ISO 5167-3:2003 (5.3), Venturi nozzle: (1.2 + 1.5 beta^4) %. Not confirmed.
    {D::venturi_nozzle, 0.316, 0.775, 1.2, 0.0, 1.5},
    // ISO 5167-4:2003, classical Venturi tubes: as cast 0.7 %, machined
    // 1.0 %, rough-welded sheet iron 1.5 % (one reading of the standard).
    {D::venturi_as_cast, 0.3, 0.75, 0.7, 0.0, 0.0},
    {D::venturi_machined, 0.4, 0.75, 1.0, 0.0, 0.0},
    {D::venturi_rough_welded, 0.4, 0.70, 1.5, 0.0, 0.0},
}};

// The uncertainty rows of a device span exactly its beta range of use.
constexpr bool uncertainty_rows_span_beta_ranges() {
    for (const IsoLimitRow& l : iso_limit_rows) {
        double lo = any, hi = -any;
        for (const CoefficientUncertaintyRow& u : coefficient_uncertainty_rows) {
            if (u.device != l.device) continue;
            lo = u.beta_from < lo ? u.beta_from : lo;
            hi = u.beta_to > hi ? u.beta_to : hi;
        }
        if (lo != l.limits.beta_low || hi != l.limits.beta_high) return false;
    }
    return true;
}
static_assert(uncertainty_rows_span_beta_ranges());

// ISO 5167-2:2003 (5.3.3.1), additions for orifice plates: 0.9 (0.75 - beta)
// (2.8 - D / 25.4) % for D below 71.12 mm, 0.5 % for beta above 0.5 with ReD below 10 000.
constexpr double small_pipe_in = 2.8;  // 71.12 mm
constexpr double low_re_beta = 0.5;
constexpr double low_re = 10000.0;
constexpr double low_re_addition_pct = 0.5;

// ---- uncertainty of epsilon, percent at about 95 % ----

// U_eps = (e0 + e8 beta^8) x, divided by kappa where per_kappa, x = dp / p1.
struct ExpansibilityUncertaintyRow {
    IsoDevice device;
    double e0, e8;
    bool per_kappa;
};

constexpr std::array<ExpansibilityUncertaintyRow, 7> expansibility_uncertainty_rows = {{
    // ISO 5167-2:2003 (5.3.3.2): 3.5 dp / (kappa p1) %.
    {D::orifice_plate, 3.5, 0.0, true},
    // ISO 5167-3:2003 (5.1, 5.2): 2 dp / p1 % for the ISA 1932 and long radius nozzles. Not confirmed.
    {D::isa_1932_nozzle, 2.0, 0.0, false},
    {D::long_radius_nozzle, 2.0, 0.0, false},
    // ISO 5167-3:2003 (5.3) and ISO 5167-4:2003 (5.8): (4 + 100 beta^8) dp / p1 %. Not confirmed.
    {D::venturi_nozzle, 4.0, 100.0, false},
    {D::venturi_as_cast, 4.0, 100.0, false},
    {D::venturi_machined, 4.0, 100.0, false},
    {D::venturi_rough_welded, 4.0, 100.0, false},
}};

}  // namespace

std::string_view iso_device_name(IsoDevice device) {
    for (const DeviceRow& row : device_rows)
        if (row.device == device) return row.name;
    return {};
}

double isa_1932_nozzle_coefficient(double beta, double re_d) {
    // ISA 1932 nozzle, ISO 5167-3:2003 (5.1):
    // C = 0.9900 - 0.2262 beta^4.1 - (0.00175 beta^2 - 0.0033 beta^4.15) (1e6 / ReD)^1.15.
    return 0.9900 - 0.2262 * std::pow(beta, 4.1) -
           (0.00175 * beta * beta - 0.0033 * std::pow(beta, 4.15)) * std::pow(1e6 / re_d, 1.15);
}

double long_radius_nozzle_coefficient(double beta, double re_d) {
    // Long radius nozzle, ISO 5167-3:2003 (5.2): C = 0.9965 - 0.00653 beta^0.5 (1e6 / ReD)^0.5.
    return 0.9965 - 0.00653 * std::sqrt(beta) * std::sqrt(1e6 / re_d);
}

double venturi_nozzle_coefficient(double beta) {
    // Venturi nozzle, ISO 5167-3:2003 (5.3): C = 0.9858 - 0.196 beta^4.5.
    return 0.9858 - 0.196 * pow4(beta) * std::sqrt(beta);
}

std::optional<double> venturi_tube_coefficient(IsoDevice device) {
    for (const DeviceRow& row : device_rows)
        if (row.device == device && row.tube_c > 0.0) return row.tube_c;
    return std::nullopt;
}

std::optional<double> iso_nozzle_venturi_coefficient(IsoDevice device, double beta, double re_d) {
    switch (device) {
    case D::isa_1932_nozzle: return isa_1932_nozzle_coefficient(beta, re_d);
    case D::long_radius_nozzle: return long_radius_nozzle_coefficient(beta, re_d);
    case D::venturi_nozzle: return venturi_nozzle_coefficient(beta);
    default: return venturi_tube_coefficient(device);
    }
}

double isentropic_expansibility(double beta, double kappa, double dp_over_p1) {
    const double x = dp_over_p1;
    if (!(x >= 0.0 && x < 1.0) || !(kappa > 0.0)) return not_a_number;
    if (x == 0.0) return 1.0;
    // ln tau from x itself, so a small differential keeps its digits.
    const double ln_tau = std::log1p(-x);
    const double a = (kappa - 1.0) / kappa;
    // kappa / (kappa - 1) (1 - tau^a) / (1 - tau) = -expm1(a ln tau) / (a x),
    // free of the cancellation of 1 - tau^a; at kappa = 1 it tends to -ln tau / x.
    const double work_term = a != 0.0 ? -std::expm1(a * ln_tau) / (a * x) : -ln_tau / x;
    const double tau_2k = std::exp(2.0 * ln_tau / kappa);  // tau^(2/kappa)
    const double b4 = pow4(beta);
    // Isentropic expansibility, ISO 5167-3:2003 / ISO 5167-4:2003 (5.6).
    return std::sqrt(tau_2k * (1.0 - b4) / (1.0 - b4 * tau_2k) * work_term);
}

std::optional<IsoLimits> iso_limits(IsoDevice device, double beta, double pipe_mm, OrificeTaps taps) {
    for (const IsoLimitRow& row : iso_limit_rows) {
        if (row.device != device || !(beta >= row.select_from && beta < row.select_below)) continue;
        if (row.taps != T::none && row.taps != taps) continue;
        IsoLimits l = row.limits;
        const double b2 = beta * beta;
        if (row.re_b2 > 0.0 && beta > row.re_b2_from) l.re_min = std::fmax(l.re_min, row.re_b2 * b2);
        if (row.re_b2d > 0.0) l.re_min = std::fmax(l.re_min, row.re_b2d * b2 * pipe_mm);
        return l;
    }
    return std::nullopt;
}

std::optional<double> coefficient_uncertainty_pct(IsoDevice device, double beta, double pipe_mm, double re_d) {
    for (const CoefficientUncertaintyRow& row : coefficient_uncertainty_rows) {
        if (row.device != device || !(beta >= row.beta_from && beta <= row.beta_to)) continue;
        double u = row.a + row.b * beta + row.c4 * pow4(beta);
        if (device == D::orifice_plate) {
            const double below_small_pipe = small_pipe_in - pipe_mm / mm_per_inch;
            if (below_small_pipe > 0.0) u += 0.9 * (0.75 - beta) * below_small_pipe;
            if (beta > low_re_beta && re_d < low_re) u += low_re_addition_pct;
        }
        if (!std::isfinite(u)) return std::nullopt;
        return u;
    }
    return std::nullopt;
}

std::optional<double> expansibility_uncertainty_pct(IsoDevice device, double beta, double kappa,
                                                    double dp_over_p1) {
    const double x = dp_over_p1;
    if (!(x >= 0.0 && x < 1.0) || !(kappa > 0.0)) return std::nullopt;
    for (const ExpansibilityUncertaintyRow& row : expansibility_uncertainty_rows) {
        if (row.device != device) continue;
        const double b8 = pow4(beta) * pow4(beta);
        const double u = (row.e0 + row.e8 * b8) * x / (row.per_kappa ? kappa : 1.0);
        if (!std::isfinite(u)) return std::nullopt;
        return u;
    }
    return std::nullopt;
}
