#include "sizing/coefficient_uncertainty.h"

#include <cmath>

#include "sizing/coefficient_standards.h"

namespace {

constexpr double inches_water_per_psi = 27.73;  // as in the expansion factor
constexpr double small_pipe_in = 2.8;           // 71.12 mm

}  // namespace

CoefficientUncertainty iso_5167_uncertainty(const CalcRecord& r) {
    CoefficientUncertainty u;
    if (r.meter_type != meter_orifice || !iso_5167_2003_plate(r)) return u;
    const double b = r.beta;
    const double d = r.pipe_id;  // inches
    // Uncertainty of C, ISO 5167-2:2003 (5.3.3.1): (0.7 - b) % below b 0.2,
    // 0.5 % from 0.2 to 0.6, (1.667 b - 0.5) % above; plus 0.9 (0.75 - b)
    // (2.8 - D / 25.4) % below D 71.12 mm, plus 0.5 % above b 0.5 with ReD below 10000.
    if (b >= 0.1 && b <= 0.75) {
        double c = b < 0.2 ? 0.7 - b : b <= 0.6 ? 0.5 : 1.667 * b - 0.5;
        if (d < small_pipe_in) c += 0.9 * (0.75 - b) * (small_pipe_in - d);
        if (b > 0.5 && r.reynolds < 10000.0) c += 0.5;
        u.c_known = std::isfinite(c);
        u.c_pct = c;
    }
    // Uncertainty of the expansibility (5.3.3.2): 3.5 dP / (k p1) %, at the
    // differential of the expansion factor; with downstream taps p1 = Pf + dP.
    if (is_gas_equation(r.flow_equation) && r.k_or_fp > 0.0 && r.flow_pressure > 0.0 && r.dp_norm > 0.0) {
        const double dp_psi = r.dp_norm / inches_water_per_psi;
        const double p1 = r.fluid_tap == 0 ? r.flow_pressure : r.flow_pressure + dp_psi;
        const double y = 3.5 * dp_psi / (r.k_or_fp * p1);
        u.y_known = std::isfinite(y) && y >= 0.0;
        u.y_pct = y;
    }
    return u;
}
