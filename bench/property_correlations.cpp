// Speed of the equations of state and the property correlations on
// components of the generated properties database.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fluids/equations_of_state.h"
#include "fluids/property_correlations.h"
#include "fluids/property_database.h"

namespace {

// Fifteen gas components: a rich natural gas with its inerts.
constexpr int gas_records[15] = {26, 29, 34, 40, 41, 45, 46, 52, 59, 66, 7, 11, 12, 19, 1};
constexpr double gas_fractions[15] = {0.70, 0.08, 0.04, 0.015, 0.015, 0.008, 0.008, 0.006, 0.004, 0.004,
                                      0.05, 0.03, 0.02, 0.01,  0.01};

// Components of the database, read once.
struct Components {
    int n = 0;
    std::array<double, max_components> x{}, mw{}, tc{}, pc{}, vc{}, omega{}, dipole{};
    std::array<double, max_components> vstar{}, omega_h{}, tc_h{};
    std::array<int16_t, max_components> cls{};
    std::array<KijSet, max_components> srk{};

    Components(const int* records, const double* fractions, int count) {
        for (int i = 0; i < count; ++i) {
            PropertyRecord r;
            if (find_record(records[i], r) != 1) std::abort();  // the database is generated with the build
            const auto k = static_cast<std::size_t>(i);
            x[k] = fractions[i];
            mw[k] = r.mol_weight;
            tc[k] = r.crit_temp;
            pc[k] = r.crit_press;
            vc[k] = r.crit_vol;
            omega[k] = r.acentric;
            dipole[k] = r.dipole;
            vstar[k] = r.hbt_vstar;
            omega_h[k] = r.hbt_omega;
            tc_h[k] = r.hbt_crit_temp;
            cls[k] = r.hbt_class;
            srk[k] = *kij_set(r, eos_soave_redlich_kwong);
        }
        n = count;
    }
    double z(int code, double T, double P) const { return compressibility(srk, omega, tc, pc, T, P, code, x, n); }
};

const double methane_only[1] = {1.0};

void BM_SrkOneComponent(benchmark::State& state) {
    const Components c(gas_records, methane_only, 1);
    for (auto _ : state) benchmark::DoNotOptimize(c.z(eos_soave_redlich_kwong, 288.7, 34.47));
}
BENCHMARK(BM_SrkOneComponent);

void BM_SrkFifteenComponents(benchmark::State& state) {
    const Components c(gas_records, gas_fractions, 15);
    for (auto _ : state) benchmark::DoNotOptimize(c.z(eos_soave_redlich_kwong, 300.0, 50.0));
}
BENCHMARK(BM_SrkFifteenComponents);

void BM_BwrOneComponent(benchmark::State& state) {
    const Components c(gas_records, methane_only, 1);
    for (auto _ : state) benchmark::DoNotOptimize(c.z(eos_benedict_webb_rubin, 288.7, 34.47));
}
BENCHMARK(BM_BwrOneComponent);

void BM_BwrFifteenComponents(benchmark::State& state) {
    const Components c(gas_records, gas_fractions, 15);
    for (auto _ : state) benchmark::DoNotOptimize(c.z(eos_benedict_webb_rubin, 300.0, 50.0));
}
BENCHMARK(BM_BwrFifteenComponents);

// COSTALD for a five-component hydrocarbon liquid at 300 K and 20 bar.
void BM_CostaldFiveComponents(benchmark::State& state) {
    constexpr int records[5] = {34, 40, 45, 52, 59};
    constexpr double fractions[5] = {0.2, 0.3, 0.2, 0.2, 0.1};
    const Components c(records, fractions, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            liquid_molar_volume(c.n, 300.0, 20.0, c.x, c.pc, c.cls, c.vstar, c.omega_h, c.tc_h).volume);
}
BENCHMARK(BM_CostaldFiveComponents);

// Chung for the first ten components of the gas at 300 K and 0.04 g/cm3.
void BM_ChungTenComponents(benchmark::State& state) {
    const Components c(gas_records, gas_fractions, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(gas_viscosity(c.n, 300.0, 0.04, c.x, c.mw, c.tc, c.vc, c.omega, c.dipole));
}
BENCHMARK(BM_ChungTenComponents);

// The vapour pressure by each equation: Wagner (methane), Frost-Kalkwarf-
// Thodos (krypton, bisection for the lower root).
void BM_VaporPressure(benchmark::State& state) {
    PropertyRecord r;
    if (find_record(state.range(0) == 0 ? 26 : 5, r) != 1) std::abort();
    const double T = state.range(0) == 0 ? 150.0 : 160.9;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vapor_pressure(r.vp_equation, T, r.crit_press, r.crit_temp, r.vp_a, r.vp_b, r.vp_c, r.vp_d));
}
BENCHMARK(BM_VaporPressure)->Arg(0)->Arg(1);

}  // namespace
