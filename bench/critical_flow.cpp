// Speed of the critical-drop solver for a gas: bore and flow of a choked
// ASME long-radius nozzle with steam-like vapour (four passes each).
#include <benchmark/benchmark.h>

#include "record/calculation_record.h"
#include "sizing/expansion_factors.h"

namespace {

CalcRecord critical_record(int calc_type) {
    record_new_defaults();
    // The defaults are set in the shared calc_record and then copied, so the changes below stay in
    // this local record.
    CalcRecord r = calc_record;
    r.calc_type = static_cast<int16_t>(calc_type);
    r.flow_equation = eq_vapor_mass_pvt;
    r.meter_type = meter_crit_nozzle_7;
    r.flow_pressure = 200.0;
    r.flow_temp = 600.0;
    r.mw_or_vapor = 18.015;
    r.flow_prop = 0.95;
    r.k_or_fp = 1.3;
    r.viscosity = 0.015;
    r.pipe_id = 4.026;
    // Flow and bore are both filled for either calc_type; run() reads back bore for calc_crit_bore
    // and flow_max otherwise.
    r.flow_max = 10000.0;
    r.bore = 1.5;
    return r;
}

void run(benchmark::State& state, int calc_type) {
    const CalcRecord start = critical_record(calc_type);
    const CalcContext context{};
    CalcMessages messages;
    int solved = 1;
    for (auto _ : state) {
        // Each pass solves a fresh copy, since the answer is written into the record and would
        // otherwise become the next pass's input.
        CalcRecord r = start;
        messages.clear();
        Calculation c{r, context, messages};
        // One 0 sticks: returns of 1, 0, 1 leave solved at 0, reported once after the timed loop.
        solved &= size_critical_gas(c);
        const double result = calc_type == calc_crit_bore ? r.bore : r.flow_max;
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    if (solved != 1) state.SkipWithError("the critical-drop solver failed");
}

void BM_CriticalBore(benchmark::State& state) { run(state, calc_crit_bore); }
BENCHMARK(BM_CriticalBore);

void BM_CriticalFlow(benchmark::State& state) { run(state, calc_crit_flow); }
BENCHMARK(BM_CriticalFlow);

}  // namespace
