// Speed of IAPWS-IF97: the properties at (p, T) in regions 1, 2, 3 and 5,
// the region 3 density iteration near saturation, the backward equations,
// the viscosity, and the screens' calculations side by side with IFC-67.
#include <benchmark/benchmark.h>

#include "steam/if97.h"
#include "steam/steam_formulation.h"

namespace {

// The properties of one region's basic equation at a (p, T) of its own.
void BM_If97Region1(benchmark::State& state) {
    double p = 3.0, T = 300.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::region1(p, T));
    }
}
BENCHMARK(BM_If97Region1);

void BM_If97Region2(benchmark::State& state) {
    double p = 1.0, T = 500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::region2(p, T));
    }
}
BENCHMARK(BM_If97Region2);

void BM_If97Region5(benchmark::State& state) {
    double p = 30.0, T = 1500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::region5(p, T));
    }
}
BENCHMARK(BM_If97Region5);

// Region 3 at (p, T): the start value from SR5-05, Newton on p3(rho, T),
// and the properties at the root.  Arg 0: 25 MPa, 650 K (3g, liquid-like);
// 1: 50 MPa, 700 K (3a); 2: 20 MPa, 640 K (3t, vapour 0.3 K above
// saturation); 3: 22.2 MPa, 647.5 K (3v, by the critical point).
void BM_If97Region3(benchmark::State& state) {
    constexpr double points[][2] = {{25.0, 650.0}, {50.0, 700.0}, {20.0, 640.0}, {22.2, 647.5}};
    double p = points[state.range(0)][0], T = points[state.range(0)][1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        const if97::DensitySolution d = if97::region3_density(p, T);
        benchmark::DoNotOptimize(if97::region3(d.rho, T));
    }
}
BENCHMARK(BM_If97Region3)->DenseRange(0, 3);

// The whole state at (p, T): region choice, properties, kappa, viscosity.
void BM_If97StatePT(benchmark::State& state) {
    constexpr double points[][2] = {{3.0, 300.0}, {1.0, 500.0}, {25.0, 650.0}, {30.0, 1500.0}};
    double p = points[state.range(0)][0], T = points[state.range(0)][1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::state_pT(p, T));
    }
}
BENCHMARK(BM_If97StatePT)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// Both phases on the saturation line: regions 1 and 2 at 450 K, region 3
// (two density iterations) at 640 K.
void BM_If97SaturatedPair(benchmark::State& state) {
    double T = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(if97::saturated_at_T(T, 0.0));
        benchmark::DoNotOptimize(if97::saturated_at_T(T, 1.0));
    }
}
BENCHMARK(BM_If97SaturatedPair)->Arg(450)->Arg(640);

void BM_If97BackwardTph(benchmark::State& state) {
    double p = 5.0, h = 3500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::region2_T_ph(p, h));
    }
}
BENCHMARK(BM_If97BackwardTph);

// The exact inverse: backward equation, then Newton on the forward one.
void BM_If97StatePs(benchmark::State& state) {
    double p = 5.0, s = 6.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97::state_ps(p, s));
    }
}
BENCHMARK(BM_If97StatePs);

void BM_If97Viscosity(benchmark::State& state) {
    double T = 500.0, rho = 4.53;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(if97::viscosity(T, rho));
    }
}
BENCHMARK(BM_If97Viscosity);

// ---- Side by side: Arg 0 IFC-67, Arg 1 IAPWS-IF97 ----

SteamFormulation formulation_of(const benchmark::State& state) {
    return state.range(0) == 0 ? SteamFormulation::ifc67 : SteamFormulation::if97;
}

// The saturated steam screen's calculation at 150 psig: Tsat, Df, U, k.
void BM_SaturatedSteamScreen(benchmark::State& state) {
    const SteamTables& t = steam_tables(formulation_of(state));
    SteamContext ctx;
    for (auto _ : state) {
        steam_init(ctx);  // a fresh context, as each visit of the menu has
        benchmark::DoNotOptimize(t.saturated_at_pressure(ctx, 164.696));
    }
    state.SetLabel(std::string(t.label));
}
BENCHMARK(BM_SaturatedSteamScreen)->Arg(0)->Arg(1);

// Superheated steam at 600 psig, 750 deg F, and supercritical steam at
// 4000 psia, 750 deg F (region 3 in both formulations).
void BM_SuperheatedSteamScreen(benchmark::State& state) {
    const SteamTables& t = steam_tables(formulation_of(state));
    const bool supercritical = state.range(1) == 1;
    const double p = supercritical ? 4000.0 : 614.696, t_r = 750.0 + 459.67;
    SteamContext ctx;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(t.superheated(ctx, p, t_r));
    }
    state.SetLabel(std::string(t.label) + (supercritical ? " 4000 psia" : " 614.7 psia"));
}
BENCHMARK(BM_SuperheatedSteamScreen)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

// Compressed water at 1000 psig, 400 deg F, with the base density at 60 deg F.
void BM_CompressedWaterScreen(benchmark::State& state) {
    const SteamTables& t = steam_tables(formulation_of(state));
    SteamContext ctx;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(t.compressed_water(ctx, 1014.696, 400.0 + 459.67, 14.696, 519.67));
    }
    state.SetLabel(std::string(t.label));
}
BENCHMARK(BM_CompressedWaterScreen)->Arg(0)->Arg(1);

// The state with every property, as `quorvel steam` computes it (IFC-67
// takes cp, cv and w from numerical derivatives).
void BM_SteamState(benchmark::State& state) {
    const SteamTables& t = steam_tables(formulation_of(state));
    const SteamStateRequest q{SteamStateKind::pressure_temperature, 614.696, 750.0 + 459.67, 1.0};
    SteamContext ctx;
    for (auto _ : state) {
        steam_init(ctx);
        benchmark::DoNotOptimize(t.state(ctx, q));
    }
    state.SetLabel(std::string(t.label));
}
BENCHMARK(BM_SteamState)->Arg(0)->Arg(1);

}  // namespace
