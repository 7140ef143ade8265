#include "sizing/expansion.h"

#include <cmath>

#include "record/calculation_record.h"
#include "record/materials.h"

namespace {
constexpr double rankine_offset = 459.67;
constexpr double reference_temp_r = 527.67;   // 68 deg F: diameters are given here
constexpr double gas_constant = 10.73151;     // psia ft3 / (lbmol deg R)

// A factor at or below 0, or not finite, means the material is out of its range.
bool out_of_bounds(double f) { return !(f > 0.0) || !std::isfinite(f); }
}  // namespace

double material_expansion_factor(int code, double T) {
    const Material* m = material(code);
    if (m == nullptr) return 0.0;
    const double t = T - rankine_offset;
    // 5% chrome moly: half the tabulated thermal strain.
    if (m->kind0 == AlphaKind::strain) return 1.0 + chrome_moly_strain(t) / 2.0;
    // Linear expansion from the 68 deg F reference.
    return 1.0 + material_alpha(*m, alpha_range(t), t) * (T - reference_temp_r);
}

void update_expansion_factors(Calculation& c) {
    CalcRecord& r = c.record;
    r.fad = material_expansion_factor(r.meter_mat, r.flow_temp);
    r.fapd = material_expansion_factor(r.pipe_mat, r.flow_temp);
    if (out_of_bounds(r.fad)) {
        r.fad = 1.0;
        c.warn(17);
    }
    if (out_of_bounds(r.fapd)) {
        r.fapd = 1.0;
        c.warn(18);
    }
}

double gas_density(double mw, double P, double Z, double T) {
    // Ideal gas with compressibility: rho = Mw P / (R Z T).
    return mw * P / (gas_constant * Z * T);
}
