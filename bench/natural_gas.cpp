// Speed of the natural-gas equations of state: one call of density and
// properties at a new composition (the composition terms, the temperature
// terms, the density search and the properties), by AGA-8 DETAIL and
// GERG-2008, for the twelve-component pipeline gas at 600 psig and 60 deg F
// and the 21-component check-point gas at 400 K and 50 MPa.
//
// scripts/count-instructions runs the NewComposition benchmarks under
// valgrind's callgrind and reports the instructions of one call; the
// benchmarks run a fixed number of iterations for that.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "fluids/aga8_detail.h"
#include "fluids/gerg2008.h"
#include "testing/natural_gas_samples.h"

namespace {

constexpr int detail = 0, gerg = 1;
constexpr int pipeline = 0, check_point = 1;
constexpr int compositions = 200;

struct Case {
    GasComposition x;
    double t, p;  // K, kPa
};
Case case_of(int gas) {
    if (gas == check_point) return {check_point_gas, 400.0, 50000.0};
    return {pipeline_gas, (60.0 + 459.67) / 1.8, (600.0 + 14.696) * 6.894757293168361};
}

// The gas with a little methane moved to nitrogen in each copy, so that
// every call meets a composition it has not seen.
std::array<GasComposition, compositions> compositions_of(const GasComposition& x) {
    std::array<GasComposition, compositions> all{};
    for (std::size_t k = 0; k < all.size(); ++k) {
        all[k] = x;
        all[k][0] -= 1e-6 * static_cast<double>(k);
        all[k][1] += 1e-6 * static_cast<double>(k);
    }
    return all;
}

void BM_NewComposition(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const Case c = case_of(static_cast<int>(state.range(1)));
    const auto all = compositions_of(c.x);
    std::size_t k = 0;
    for (auto _ : state) {
        const GasComposition& x = all[k++ % all.size()];
        const GasState s = method == detail ? detail_state(x, c.t, c.p) : gerg_state(x, c.t, c.p);
        benchmark::DoNotOptimize(s.kappa);
    }
}
BENCHMARK(BM_NewComposition)
    ->ArgNames({"gerg", "check_point"})
    ->Args({detail, pipeline})
    ->Args({detail, check_point})
    ->Args({gerg, pipeline})
    ->Args({gerg, check_point});
// The same with a fixed count of calls, for the instruction count.
BENCHMARK(BM_NewComposition)
    ->Name("Callgrind")
    ->ArgNames({"gerg", "check_point"})
    ->Args({detail, pipeline})
    ->Args({detail, check_point})
    ->Args({gerg, pipeline})
    ->Args({gerg, check_point})
    ->Iterations(compositions);

// A known gas at a new state: the composition terms computed once.
void BM_SameGas(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const Case c = case_of(pipeline);
    const DetailGas d = detail_gas(c.x);
    const GergGas g = gerg_gas(c.x);
    double t = c.t;
    for (auto _ : state) {
        t = t < c.t + 20.0 ? t + 0.01 : c.t;
        const GasState s = method == detail ? detail_state(d, t, c.p) : gerg_state(g, t, c.p);
        benchmark::DoNotOptimize(s.kappa);
    }
}
BENCHMARK(BM_SameGas)->ArgName("gerg")->Arg(detail)->Arg(gerg);

}  // namespace
