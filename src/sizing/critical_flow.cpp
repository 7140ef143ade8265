// Critical-drop (choked) sizing of nozzles and orifices with a gas or vapour.
#include <array>
#include <cmath>

#include "record/calculation_record.h"
#include "sizing/correction_factors.h"
#include "sizing/expansion.h"
#include "sizing/expansion_factors.h"
#include "sizing/input_validation.h"
#include "sizing/limits.h"
#include "sizing/solvers.h"

namespace {

using std::pow;
using std::sqrt;

constexpr int critical_passes = 4;
constexpr double gas_constant = 10.73151;   // psia ft3 / (lbmol deg R)
constexpr double air_mw = 28.9625;

// Discharge coefficients of the critical meters, C = A - B / Re^E.
struct CriticalCoefficient {
    double a, b, e;
};
constexpr std::array<CriticalCoefficient, 5> kCriticalCoefficients = {{
    {0.99354, 1.525, 0.5},   // toroidal-throat venturi nozzle, ASME MFC-7M (1987)
    {1.0, 7.21, 0.5},        // ASME long-radius / cylindrical-throat nozzle, Re < 400000
    {0.9886, 0.0, 0.0},      // 400000 <= Re < 2800000
    {1.0, 0.222, 0.2},       // Re >= 2800000
    {0.83932, 0.0, 0.0},     // square-edged orifice plate at a critical drop
}};

bool is_density_equation(int eq) { return eq == eq_gas_vol_dens_base || eq == eq_gas_vol_dens_flow || eq == eq_vapor_mass_density; }

// The values every critical mass-flow group uses.
struct GroupInputs {
    double pf, tf, df, z, ycr, x, g0, pb, tb, zb, db;
};

using Group = double (*)(const GroupInputs&);

// Critical mass-flow group G by flow equation 0..5 (lb/h, scfh or ft3/h per
// square inch of throat, per sqrt(C)).
constexpr std::array<Group, 6> kGroups = {
    [](const GroupInputs& g) { return g.tb * g.zb * g.pf * g.ycr * 813.5358 * g.x / (sqrt(g.tf * g.g0) * g.pb); },
    [](const GroupInputs& g) { return sqrt(g.pf * g.df * g.z) * g.ycr * 1336.485 * g.x / g.db; },
    [](const GroupInputs& g) { return sqrt(g.tf / g.g0) * g.ycr * 813.5358 * g.x * g.z; },
    [](const GroupInputs& g) { return sqrt(g.pf * g.z / g.df) * g.ycr * 1336.485 * g.x; },
    [](const GroupInputs& g) { return sqrt(g.g0 / g.tf) * g.pf * g.ycr * 2195.591 * g.x; },
    [](const GroupInputs& g) { return sqrt(g.pf * g.df * g.z) * g.ycr * 1336.485 * g.x; },
};

// Row of the coefficient table for the meter and the Reynolds number.
int coefficient_row(int row, int meter_type, double re) {
    switch (meter_type) {
        case meter_crit_nozzle_7: return re < 400000.0 ? 1 : (re < 2800000.0 ? 2 : 3);
        case meter_crit_nozzle_8: return 0;
        case meter_crit_orifice_9: return 4;
        default: return row;
    }
}

void one_pass(Calculation& c, int& row) {
    CalcRecord& r = c.record;
    const bool bore_calc = r.calc_type == calc_crit_bore;
    const int eq = r.flow_equation;
    const double k = r.k_or_fp;
    const double mw = r.mw_or_vapor;

    update_expansion_factors(c);
    r.flow_norm = r.flow_max;

    // Compressibility: given for the PVT equations, from the density otherwise.
    const double z = is_density_equation(eq) ? r.flow_pressure * mw / (r.flow_temp * r.flow_prop * gas_constant)
                                             : r.flow_prop;
    // Critical flow function of an ideal gas, Ycr = sqrt(k (2 / (k + 1))^((k + 1)/(k - 1)) / Z).
    const double n = k > 1.0 ? (k + 1.0) / (k - 1.0) : 0.0;
    const double ycr = k > 1.0 ? sqrt(pow(2.0 / (k + 1.0), n) * k / z) : 0.0;
    r.exp_factor = ycr;

    const double x = bore_calc ? 1.0 / r.flow_max : (r.fad * r.bore) * (r.fad * r.bore);
    const GroupInputs in{r.flow_pressure, r.flow_temp, r.flow_prop, z, ycr, x, mw / air_mw,
                         r.base_pressure, r.base_temp, r.base_prop, r.base_prop};
    double g = kGroups[static_cast<std::size_t>(eq)](in);
    if (bore_calc) g = 1.0 / sqrt(g);  // G^-0.5

    row = coefficient_row(row, r.meter_type, r.reynolds);
    const CriticalCoefficient& cc = kCriticalCoefficients[static_cast<std::size_t>(row)];
    const double c0 = r.meter_type == meter_crit_10 ? r.disch_coef : cc.a;
    if (bore_calc) {
        r.bore = g / sqrt(c0);
    } else {
        r.flow_max = c0 * g;
    }
    r.beta = r.bore / r.pipe_id;
    r.reynolds = pipe_reynolds(r, r.flow_max);
    if (r.meter_type != meter_crit_10) r.disch_coef = cc.a - cc.b / pow(r.reynolds, cc.e);

    // Velocity-of-approach term of the choked meter.
    const double ftp = 1.0 + (k / 2.0) * ((r.beta * r.beta) * (r.beta * r.beta)) * pow(2.0 / (k + 1.0), n);
    r.ep_or_ftp = ftp;
    const double fp = is_density_equation(eq) ? sqrt(ftp) : ftp;
    if (bore_calc) {
        r.bore = (g / sqrt(r.disch_coef * fp)) / r.fad;
        r.beta = r.bore / r.pipe_id;
    } else {
        r.flow_norm = r.disch_coef * fp * g;
        r.flow_max = r.flow_norm;
    }
}

bool finite_positive(double v) { return std::isfinite(v) && v > 0.0; }

bool results_valid(const CalcRecord& r) {
    const bool sized = r.calc_type == calc_crit_bore ? finite_positive(r.bore) && finite_positive(r.beta)
                                                     : finite_positive(r.flow_max);
    return sized && finite_positive(r.exp_factor) && finite_positive(r.disch_coef) && std::isfinite(r.reynolds) &&
           std::isfinite(r.ep_or_ftp) && finite_positive(r.f_drain);
}

// A failed solution leaves no result behind; calculate() adds ERROR #1.
int fail(CalcRecord& r) {
    reset_results(r);
    return 0;
}

}  // namespace

double critical_pressure_ratio(double k) {
    if (!(k > 1.0)) return 0.0;
    const double ratio = pow(2.0 / (k + 1.0), k / (k - 1.0));
    return std::isfinite(ratio) ? ratio : 0.0;
}

double critical_downstream_pressure(const CalcRecord& r) {
    const double p2 = r.flow_pressure * r.ep_or_ftp * critical_pressure_ratio(r.k_or_fp);
    return std::isfinite(p2) ? p2 : 0.0;
}

int size_critical_gas(Calculation& c) {
    CalcRecord& r = c.record;
    if (!validate_inputs(r).passed()) return 0;
    if (!is_gas_equation(r.flow_equation) || !is_critical_calc(r.calc_type)) return fail(r);

    // Exactly four passes, without a convergence test.
    int row = 0;
    for (int pass = 0; pass < critical_passes; ++pass) one_pass(c, row);

    r.f_drain = drain_hole_factor(r);
    if (!results_valid(r)) return fail(r);
    check_limits(c);
    if (r.calc_type == calc_crit_bore) {
        r.beta = r.beta / sqrt(r.f_drain);
        r.bore = r.pipe_id * r.beta;
    } else {
        r.flow_norm = r.flow_max * r.f_drain;
        r.flow_max = r.flow_norm;
    }
    r.calculated = 1;
    return 1;
}
