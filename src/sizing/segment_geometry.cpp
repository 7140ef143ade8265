// Segmental orifice: the equivalent bore as a circular segment.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "record/calculation_record.h"
#include "sizing/secant.h"
#include "sizing/solvers.h"

namespace {

constexpr double segment_circle_ratio = 0.98;  // Dc = 0.98 D
constexpr double segment_tolerance = 1e-6;

// Area ratio of a segment of height h to the circle dc is theta / pi with
// a = 1 - 2h/dc and theta = acos(a) - 2a sqrt(h/dc - (h/dc)^2).  The height
// is held within the circle so that the secant steps stay in the domain.
double segment_residual(const CalcRecord& r, double h) {
    const double u = std::clamp(h / r.dc, 0.0, 1.0);
    const double a = 1.0 - 2.0 * u;
    const double theta = std::acos(a) - 2.0 * a * std::sqrt(u - u * u);
    return r.beta - std::sqrt(theta / std::numbers::pi);
}

}  // namespace

void segment_geometry(CalcRecord& r) {
    r.dc = segment_circle_ratio * r.pipe_id;
    r.beta = r.beta / segment_circle_ratio;
    r.hs = secant_solve(0.98 * r.bore, 0.49 * r.bore, [&r](double h) { return segment_residual(r, h); },
                        segment_tolerance);
}
