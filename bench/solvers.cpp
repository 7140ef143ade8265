// Cost of one solution of the bore, flow and dP solvers for a natural-gas
// orifice and a water venturi; each pass starts from the same inputs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "record/calculation_record.h"
#include "sizing/calculate.h"
#include "sizing/solvers.h"
#include "testing/sample_tags.h"

namespace {

// Natural gas, 4-inch schedule 40 (4.026 in.), concentric orifice with flange
// taps under ASME/ISO (Stolz), 500 psig, 60 deg F.
CalcRecord gas_orifice(int16_t calc_type) {
    record_new_defaults();
    CalcRecord r = calc_record;
    load_natural_gas_orifice(r);
    r.calc_type = calc_type;
    r.dp_norm = 64.0;
    r.bore = 2.66;
    return r;
}

// Water, 6-inch schedule 40 (6.065 in.), machined-inlet venturi, 100 psig.
CalcRecord water_venturi(int16_t calc_type) {
    record_new_defaults();
    CalcRecord r = calc_record;
    r.flow_equation = eq_liq_vol_dens_flow;
    r.calc_type = calc_type;
    r.meter_type = meter_venturi;
    r.meter_style = 1;
    r.tap_style = 1;
    r.standard = 1;
    r.flow_prop = 62.37;
    r.flow_pressure = 114.7;
    r.flow_temp = 519.67;
    r.viscosity = 1.12;
    r.k_or_fp = 1.0;
    r.flow_max = 1200.0;
    r.flow_norm = 960.0;
    r.dp_max = 100.0;
    r.dp_norm = 64.0;
    r.pipe_id = 6.065;
    r.bore = 3.5;
    return r;
}

// One whole calculation through the engine's entry point (input check,
// solver, limit checks) on a record that starts from the same inputs.
void run(benchmark::State& state, const CalcRecord& inputs) {
    const CalcContext context{"J. ENGINEER"};
    CalcRecord r = inputs;
    bool solved = true;
    for (auto _ : state) {
        r = inputs;
        solved &= calculate(r, context).solved();
        benchmark::DoNotOptimize(r.beta);
    }
    if (!solved) state.SkipWithError("the solution failed");
}

void BM_GasOrificeBore(benchmark::State& s) { run(s, gas_orifice(calc_bore)); }
void BM_GasOrificeFlow(benchmark::State& s) { run(s, gas_orifice(calc_flow)); }
// The same plate under ISO 5167-2:2003 (standard 6).
void BM_GasOrificeBoreIso5167(benchmark::State& s) {
    CalcRecord r = gas_orifice(calc_bore);
    r.standard = standard_iso_5167_2003;
    run(s, r);
}
void BM_GasOrificeDp(benchmark::State& s) { run(s, gas_orifice(calc_dp)); }
void BM_WaterVenturiBore(benchmark::State& s) { run(s, water_venturi(calc_bore)); }
void BM_WaterVenturiFlow(benchmark::State& s) { run(s, water_venturi(calc_flow)); }
void BM_WaterVenturiDp(benchmark::State& s) { run(s, water_venturi(calc_dp)); }

BENCHMARK(BM_GasOrificeBore);
BENCHMARK(BM_GasOrificeFlow);
BENCHMARK(BM_GasOrificeBoreIso5167);
BENCHMARK(BM_GasOrificeDp);
BENCHMARK(BM_WaterVenturiBore);
BENCHMARK(BM_WaterVenturiFlow);
BENCHMARK(BM_WaterVenturiDp);

// The same bore solution of the gas orifice written as a plain loop over the
// same equations with one std::pow per power, as a first implementation
// would: Fa and FaD of the plate (300 series) and pipe (carbon steel) below
// 70 deg F, Sm and Re of GAS-VOLUME-PVT-BASE, the initial beta, then Y1, the
// Stolz flange-tap C and beta until beta settles.  The engine's bore solve
// is measured against it.
double plain_gas_orifice_bore(const CalcRecord& in) {
    const double t = in.flow_temp;
    const double fa = 1.0 + 7.1e-06 * (t - 527.67);
    const double fapd = 1.0 + 6.7e-06 * (t - 527.67);
    const double g = in.mw_or_vapor / 28.9625;
    const double q = in.flow_norm;
    const double dp = std::pow(q / in.flow_max, 2) * in.dp_max;
    const double df = in.pipe_id * fapd;
    const double sm = q * in.base_pressure * std::sqrt(g * t * in.flow_prop) /
                      (218.4834 * std::pow(df, 2) * std::sqrt(dp * in.flow_pressure * in.dp_ref_factor) *
                       in.base_temp * in.base_prop);
    const double re = g * in.base_pressure * 3724.2 * q /
                      (in.base_temp * in.base_prop * in.viscosity * 218.4834 * fapd * in.pipe_id);
    const double a0 = re < 200000.0 ? 0.06 : 0.0;
    double beta = std::pow(1.0 + std::pow(0.6 / sm + a0, 2), -0.25);
    double previous = 1.0;
    for (int n = 0; n == 0 || (std::fabs(previous - beta) > 1e-6 && n < 200); ++n) {
        previous = beta;
        const double y = 1.0 - (0.41 + 0.35 * std::pow(fa * beta, 4)) * dp / (in.flow_pressure * 27.73 * in.k_or_fp);
        const double b = fa * beta / fapd;
        const double c = 0.5959 + 0.0312 * std::pow(b, 2.1) - 0.184 * std::pow(b, 8) +
                         91.71 * std::pow(b, 2.5) / std::pow(re, 0.75) +
                         0.09 * std::pow(b, 4) / ((1.0 - std::pow(b, 4)) * df) - 0.0337 * std::pow(b, 3) / df;
        beta = std::pow(1.0 + std::pow(y * c / sm, 2), -0.25);
    }
    return beta * fapd / fa;
}

void BM_GasOrificeBorePlainLoop(benchmark::State& state) {
    const CalcRecord inputs = gas_orifice(calc_bore);
    double beta = 0.0;
    for (auto _ : state) {
        beta = plain_gas_orifice_bore(inputs);
        benchmark::DoNotOptimize(beta);
    }
    // Both ways must reach the same beta, or the comparison means nothing.
    CalcRecord r = inputs;
    if (!calculate(r, CalcContext{}).solved() || std::fabs(r.beta - beta) > 1e-10)
        state.SkipWithError("the plain loop and the engine disagree");
}
BENCHMARK(BM_GasOrificeBorePlainLoop);

// The record copy that starts every pass, for reference.
void BM_RecordCopy(benchmark::State& state) {
    const CalcRecord inputs = gas_orifice(calc_bore);
    CalcRecord r = inputs;
    for (auto _ : state) {
        r = inputs;
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordCopy);

}  // namespace

namespace {
// The bore solver alone, without the input check, the limit checks and the
// clean-up of calculate, re-solving one record in place (a bore solution
// starts again from the flows, the differential and the fluid every time).
void BM_GasOrificeBoreSolverOnly(benchmark::State& state) {
    CalcRecord r = gas_orifice(calc_bore);
    const CalcContext context{"J. ENGINEER"};
    CalcMessages messages;
    for (auto _ : state) {
        messages.clear();
        Calculation c{r, context, messages};
        benchmark::DoNotOptimize(size_bore(c));
    }
}
BENCHMARK(BM_GasOrificeBoreSolverOnly);
}  // namespace
