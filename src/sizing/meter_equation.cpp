// The meter equation of the twelve flow equations: the sizing factor Sm, the
// pipe Reynolds number, and the two ways through S = K beta^2 / sqrt(1 - beta^4).
#include <array>
#include <cmath>

#include "record/calculation_record.h"
#include "sizing/correction_factors.h"
#include "sizing/solvers.h"

namespace {

constexpr double air_molecular_weight = 28.9625;  // G = Mw / 28.9625

// The quantities the equations are written in.  bprop and fprop are the base
// and flowing fluid properties of the record: Zb/Zf, Db/Df or Gb/Gf by equation.
struct EquationVars {
    double q;       // flow in the unit of the equation
    double dp;      // differential, in. wc
    double x;       // d/p reference-temperature factor
    double pb, tb, bprop;
    double pf, tf, fprop;
    double fp;      // liquid compressibility factor (k_or_fp)
    double g;       // gas specific gravity Mw / 28.9625
};

using Term = double (*)(const EquationVars&);

// Sm = N / (K Df^2 sqrt(Q) T), with Df the pipe diameter at flowing
// temperature; Re = A / (B mu K F L) with B the temperature-compressibility
// term of the volume-at-base and volume-at-flowing gas equations.
struct FlowEquationRow {
    double k;
    Term n, q, t;
    Term re_a, re_b;
};

constexpr double one(const EquationVars&) { return 1.0; }

constexpr std::array<FlowEquationRow, 12> kFlowEquations{{
    // 0 GAS-VOLUME-PVT-BASE, scfh
    {218.4834, [](const EquationVars& v) { return v.q * v.pb * std::sqrt(v.g * v.tf * v.fprop); },
     [](const EquationVars& v) { return v.dp * v.pf * v.x; },
     [](const EquationVars& v) { return v.tb * v.bprop; },
     [](const EquationVars& v) { return v.g * v.pb * 3724.2 * v.q; },
     [](const EquationVars& v) { return v.tb * v.bprop; }},
    // 1 GAS-VOLUME-DENSITY-BASE, scfh
    {358.9268, [](const EquationVars& v) { return v.q * v.bprop; },
     [](const EquationVars& v) { return v.dp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return v.bprop * 2266.97 * v.q; }, one},
    // 2 GAS-VOLUME-PVT-FLOWING, ft3/h
    {218.4834, [](const EquationVars& v) { return v.q * std::sqrt(v.g * v.pf); },
     [](const EquationVars& v) { return v.dp * v.tf * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return v.g * v.pf * 3724.2 * v.q; },
     [](const EquationVars& v) { return v.tf * v.fprop; }},
    // 3 GAS-VOLUME-DENSITY-FLOWING, ft3/h
    {358.9268, [](const EquationVars& v) { return v.q * std::sqrt(v.fprop); },
     [](const EquationVars& v) { return v.dp * v.x; }, one,
     [](const EquationVars& v) { return v.fprop * 2266.97 * v.q; }, one},
    // 4 VAPOR-MASS-PVT-FLOWING, lb/h
    {589.6487, [](const EquationVars& v) { return v.q * std::sqrt(v.fprop) * std::sqrt(v.tf); },
     [](const EquationVars& v) { return v.g * v.dp * v.pf * v.x; }, one,
     [](const EquationVars& v) { return 3724.2 * v.q; }, one},
    // 5 VAPOR-MASS-DENSITY-FLOWING, lb/h
    {358.9268, [](const EquationVars& v) { return v.q; },
     [](const EquationVars& v) { return v.dp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return 2266.97 * v.q; }, one},
    // 6 LIQUID-VOLUME-SG-BASE, US bbl/day
    {194.2785, [](const EquationVars& v) { return v.q * v.bprop; },
     [](const EquationVars& v) { return v.dp * v.fp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return v.bprop * 17902.78 * v.q; }, one},
    // 7 LIQUID-VOLUME-DENSITY-BASE, US bbl/day
    {1534.262, [](const EquationVars& v) { return v.q * v.bprop; },
     [](const EquationVars& v) { return v.dp * v.fp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return v.bprop * 2266.97 * v.q; }, one},
    // 8 LIQUID-VOLUME-SG-FLOWING, US gpm
    {5.666455, [](const EquationVars& v) { return v.q * std::sqrt(v.fp * v.fprop); },
     [](const EquationVars& v) { return v.dp * v.x; }, one,
     [](const EquationVars& v) { return v.fp * v.fprop * 17902.78 * v.q; }, one},
    // 9 LIQUID-VOLUME-DENSITY-FLOWING, US gpm
    {44.74932, [](const EquationVars& v) { return v.q * std::sqrt(v.fp * v.fprop); },
     [](const EquationVars& v) { return v.dp * v.x; }, one,
     [](const EquationVars& v) { return v.fprop * 2266.97 * v.q; }, one},
    // 10 LIQUID-MASS-SG-FLOWING, lb/h
    {2834.529, [](const EquationVars& v) { return v.q; },
     [](const EquationVars& v) { return v.dp * v.fp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return 17902.78 * v.q; }, one},
    // 11 LIQUID-MASS-DENSITY-FLOWING, lb/h
    {358.9268, [](const EquationVars& v) { return v.q; },
     [](const EquationVars& v) { return v.dp * v.fp * v.fprop * v.x; }, one,
     [](const EquationVars& v) { return 2266.97 * v.q; }, one},
}};

const FlowEquationRow* flow_equation_row(int equation) {
    return equation >= 0 && equation < static_cast<int>(kFlowEquations.size())
               ? &kFlowEquations[static_cast<std::size_t>(equation)]
               : nullptr;
}

EquationVars equation_vars(const CalcRecord& r, double q) {
    return {q,           r.dp_norm,   r.dp_ref_factor, r.base_pressure,
            r.base_temp, r.base_prop, r.flow_pressure, r.flow_temp,
            r.flow_prop, r.k_or_fp,   r.mw_or_vapor / air_molecular_weight};
}

// Product of the correction factors, the expansion factor and the discharge
// coefficient; f_drain is refreshed first because it depends on beta.
double meter_k(CalcRecord& r) {
    r.f_drain = drain_hole_factor(r);
    return r.f_drain * r.f_water_vapor * r.f_sat_quality * r.f_manometer * r.exp_factor *
           r.disch_coef;
}

}  // namespace

double sizing_factor(CalcRecord& r) {
    switch (r.calc_type) {
    case calc_bore: r.dp_norm = (r.flow_norm / r.flow_max) * (r.flow_norm / r.flow_max) * r.dp_max; break;
    case calc_flow:
    case calc_crit_flow: r.flow_norm = 1.0 / r.size_factor; break;
    case calc_dp: r.dp_norm = r.size_factor * r.size_factor; break;
    default: break;
    }
    const FlowEquationRow* row = flow_equation_row(r.flow_equation);
    if (row == nullptr) return 0.0;
    const EquationVars v = equation_vars(r, r.flow_norm);
    const double df = r.pipe_id * r.fapd;  // pipe diameter at flowing temperature
    return row->n(v) / (row->k * df * df * std::sqrt(row->q(v)) * row->t(v));
}

double pipe_reynolds(const CalcRecord& r, double q) {
    // The critical-drop calculations of gases and vapours use the bore.
    const bool bore_reynolds = r.calc_type >= calc_crit_bore && is_gas_equation(r.flow_equation);
    const double length = bore_reynolds ? r.bore : r.pipe_id;
    const double expansion = bore_reynolds ? r.fad : r.fapd;
    if (r.use_quality == 1) q = q * r.quality_pct / 100.0;
    // A saturated liquid flows with the viscosity of its liquid part.
    const double mu = r.use_sat_liquid == 1 && !is_gas_equation(r.flow_equation)
                          ? (1.0 - r.quality_pct / 100.0) * r.viscosity
                          : r.viscosity;
    if (q <= 0.0) return 0.0;
    const FlowEquationRow* row = flow_equation_row(r.flow_equation);
    if (row == nullptr) return 0.0;
    const EquationVars v = equation_vars(r, q);
    return row->re_a(v) / (row->re_b(v) * mu * row->k * expansion * length);
}

double beta_from_sizing_factor(CalcRecord& r) {
    const double k = meter_k(r);
    const double sm = r.size_factor;
    // beta = (1 + (K / Sm)^2)^-1/4, the inverse of S = K beta^2 / sqrt(1 - beta^4),
    // taken as beta^4 = Sm^2 / (Sm^2 + K^2) and two square roots.
    return std::sqrt(std::sqrt(sm * sm / (sm * sm + k * k)));
}

double flow_sizing_value(CalcRecord& r) {
    const double k = meter_k(r);
    const double b2 = r.beta * r.beta;
    return k * b2 / std::sqrt(1.0 - b2 * b2);
}
