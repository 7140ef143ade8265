// Speed of the steam and water routines at typical points.
#include <benchmark/benchmark.h>

#include "steam/steam_properties.h"

namespace {

// The context remembers the last result of each routine, so every pass
// starts from a fresh one (BM_SteamInit is that cost alone).
void BM_SteamInit(benchmark::State& state) {
    SteamContext ctx;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(ctx);
    }
}
BENCHMARK(BM_SteamInit);

void BM_SatTemperature(benchmark::State& state) {
    SteamContext ctx;
    const double p = static_cast<double>(state.range(0));
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(sat_temperature(ctx, p));
    }
}
BENCHMARK(BM_SatTemperature)->Arg(15)->Arg(150)->Arg(1000)->Arg(3000);

// The whole saturated-steam calculation of the steam screen at a pressure
// (psia): Tsat, the vapour density, the viscosity and the isentropic exponent.
void BM_SaturatedSteam(benchmark::State& state) {
    SteamContext ctx;
    const double p = static_cast<double>(state.range(0));
    for (auto _ : state) {
        steam_init(ctx);  // a fresh context, as each visit of the menu has
        benchmark::DoNotOptimize(saturated_steam_at_pressure(ctx, p));
    }
}
BENCHMARK(BM_SaturatedSteam)->Arg(15)->Arg(150)->Arg(1000);

// Vapour volume: sub-region 2 (direct) and sub-region 3 (iteration on COMT3).
void BM_VaporVolume(benchmark::State& state) {
    SteamContext ctx;
    steam_init(ctx);
    const double p = state.range(0) == 2 ? 150.0 : 3500.0;
    const double t = state.range(0) == 2 ? 500.0 : 750.0;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(vapor_volume(ctx, t, p));
    }
}
BENCHMARK(BM_VaporVolume)->Arg(2)->Arg(3);

// Isentropic exponent of superheated steam (150 psia, 500 F), of saturated
// steam (150 psia) and of supercritical steam (3500 psia, 750 F).
void BM_IsentropicExponent(benchmark::State& state) {
    SteamContext ctx;
    steam_init(ctx);
    double p = 150.0, t = 500.0;
    if (state.range(0) == 1) t = sat_temperature(ctx, p);
    if (state.range(0) == 2) p = 3500.0, t = 750.0;
    const double h = vapor_enthalpy(ctx, t, p);
    for (auto _ : state) {
        steam_init(ctx);  // no result of the last pass is reused
        benchmark::DoNotOptimize(isentropic_exponent(ctx, h, p));
    }
}
BENCHMARK(BM_IsentropicExponent)->Arg(0)->Arg(1)->Arg(2);

// Viscosity of water at 60 F and of steam at 150 psia, 500 F.
void BM_SteamViscosity(benchmark::State& state) {
    SteamContext ctx;
    steam_init(ctx);
    const bool water = state.range(0) == 0;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(water ? steam_viscosity(ctx, 'W', 60.0, 14.696)
                                       : steam_viscosity(ctx, 'S', 500.0, 150.0));
    }
}
BENCHMARK(BM_SteamViscosity)->Arg(0)->Arg(1);

}  // namespace
