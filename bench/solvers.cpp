// Cost of one solution of the bore, flow and dP solvers for a natural-gas
// orifice and a water venturi; each pass starts from the same inputs.
#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "record/calc_record.h"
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

void run(benchmark::State& state, const CalcRecord& inputs, int (*solver)(int)) {
    settings_defaults();
    for (auto _ : state) {
        calc_record = inputs;
        benchmark::DoNotOptimize(solver(0));
    }
    if (calc_record.calculated != 1) state.SkipWithError("the solution failed");
}

void BM_GasOrificeBore(benchmark::State& s) { run(s, gas_orifice(calc_bore), size_bore); }
void BM_GasOrificeFlow(benchmark::State& s) { run(s, gas_orifice(calc_flow), size_flow); }
void BM_GasOrificeDp(benchmark::State& s) { run(s, gas_orifice(calc_dp), size_dp); }
void BM_WaterVenturiBore(benchmark::State& s) { run(s, water_venturi(calc_bore), size_bore); }
void BM_WaterVenturiFlow(benchmark::State& s) { run(s, water_venturi(calc_flow), size_flow); }
void BM_WaterVenturiDp(benchmark::State& s) { run(s, water_venturi(calc_dp), size_dp); }

BENCHMARK(BM_GasOrificeBore);
BENCHMARK(BM_GasOrificeFlow);
BENCHMARK(BM_GasOrificeDp);
BENCHMARK(BM_WaterVenturiBore);
BENCHMARK(BM_WaterVenturiFlow);
BENCHMARK(BM_WaterVenturiDp);

// The record copy that starts every pass, for reference.
void BM_RecordCopy(benchmark::State& state) {
    const CalcRecord inputs = gas_orifice(calc_bore);
    for (auto _ : state) {
        calc_record = inputs;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordCopy);

}  // namespace
