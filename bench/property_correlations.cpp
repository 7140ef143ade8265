// Speed of the equations of state and the property correlations on fluids
// of the generated properties database.
#include <benchmark/benchmark.h>

#include "fluids/equations_of_state.h"
#include "fluids/property_correlations.h"
#include "testing/database_components.h"

namespace {

// A rich natural gas of fifteen components with its inerts.
const DatabaseComponents natural_gas{{26, 0.70}, {29, 0.08},  {34, 0.04},  {40, 0.015}, {41, 0.015},
                                     {45, 0.008}, {46, 0.008}, {52, 0.006}, {59, 0.004}, {66, 0.004},
                                     {7, 0.05},  {11, 0.03},  {12, 0.02},  {19, 0.01},  {1, 0.01}};
const DatabaseComponents methane{{26, 1.0}};

// Z by an equation (first argument: its code) for methane at 500 psia and
// 60 deg F (second argument 1) or the natural gas at 300 K and 50 bar (15).
void BM_Compressibility(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    const bool pure = state.range(1) == 1;
    const DatabaseComponents& gas = pure ? methane : natural_gas;
    const double T = pure ? 288.706 : 300.0, P = pure ? 34.474 : 50.0;
    for (auto _ : state) benchmark::DoNotOptimize(gas.z(T, P, code));
}
BENCHMARK(BM_Compressibility)
    ->ArgNames({"code", "components"})
    ->Args({eos_soave_redlich_kwong, 1})
    ->Args({eos_soave_redlich_kwong, 15})
    ->Args({eos_redlich_kwong, 15})
    ->Args({eos_benedict_webb_rubin, 1})
    ->Args({eos_benedict_webb_rubin, 15});

// COSTALD for a five-component hydrocarbon liquid at 300 K and 20 bar.
void BM_LiquidMolarVolume(benchmark::State& state) {
    const DatabaseComponents liquid{{34, 0.2}, {40, 0.3}, {45, 0.2}, {52, 0.2}, {59, 0.1}};
    for (auto _ : state) benchmark::DoNotOptimize(liquid.liquid_volume_at(300.0, 20.0).volume);
}
BENCHMARK(BM_LiquidMolarVolume);

// Chung for the first ten components of the natural gas at 300 K and 0.04 g/cm3.
void BM_GasViscosity(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(natural_gas.gas_viscosity_at(300.0, 0.04, 10));
}
BENCHMARK(BM_GasViscosity);

// The liquid viscosity with the Lucas correction, the same five-component liquid.
void BM_LiquidViscosity(benchmark::State& state) {
    DatabaseComponents liquid{{34, 0.2}, {40, 0.3}, {45, 0.2}, {52, 0.2}, {59, 0.1}};
    liquid.at_temperature(300.0);
    for (auto _ : state) benchmark::DoNotOptimize(liquid.liquid_viscosity_at(300.0, 20.0));
}
BENCHMARK(BM_LiquidViscosity);

// The vapour pressure: Wagner (methane at 150 K, argument 0) and
// Frost-Kalkwarf-Thodos (krypton at 160.9 K, the bisection for the lower root).
void BM_VaporPressure(benchmark::State& state) {
    const PropertyRecord r = build_tree_record(state.range(0) == 0 ? 26 : 5);
    const double T = state.range(0) == 0 ? 150.0 : 160.9;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vapor_pressure(r.vp_equation, T, r.crit_press, r.crit_temp, r.vp_a, r.vp_b, r.vp_c, r.vp_d));
}
BENCHMARK(BM_VaporPressure)->Arg(0)->Arg(1);

}  // namespace
