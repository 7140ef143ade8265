// Speed of the database-fluid calculations without the screens: a whole
// single-component gas selection (vapour pressures, Z and density at base and
// flowing conditions, k, viscosity, storing) and a 10-component gas mixture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "fluids/database_fluids.h"
#include "fluids/property_database.h"
#include "record/calculation_record.h"

namespace {

CalcRecord natural_gas_tag() {
    CalcRecord r;
    r.base_pressure = 14.696;
    r.base_temp = 519.67;
    r.flow_pressure = 514.696;
    r.flow_temp = 519.67;
    r.flow_equation = eq_gas_vol_pvt_base;
    return r;
}

ComponentTable gas_table(const std::vector<std::pair<int, double>>& parts, int eos) {
    ComponentTable t;
    for (const auto& [number, x] : parts) {
        PropertyRecord record;
        clear_record(record);
        if (find_record(number, record) == 0) std::abort();  // property.dat of the build
        MixtureComponent& c = t[t.count++];
        set_component_record(c, record, FluidKind::gas, eos);
        c.mole_fraction = x;
    }
    return t;
}

void BM_SingleGasSelection(benchmark::State& state) {
    const int eos = static_cast<int>(state.range(0));
    const ComponentTable methane = gas_table({{26, 1.0}}, eos);
    for (auto _ : state) {
        CalcRecord rec = natural_gas_tag();
        ComponentTable t = methane;
        const FluidResult r = gas_properties(rec, t, eos, true);
        store_fluid_properties(rec, r);
        benchmark::DoNotOptimize(rec.flow_prop);
    }
}
BENCHMARK(BM_SingleGasSelection)->Arg(eos_soave_redlich_kwong)->Arg(eos_redlich_kwong)->Arg(eos_benedict_webb_rubin);

// A rich natural gas: methane, ethane, propane, n- and isobutane, n- and
// isopentane, n-hexane, nitrogen and carbon dioxide.
void BM_TenComponentGasMixture(benchmark::State& state) {
    const int eos = static_cast<int>(state.range(0));
    ComponentTable table = gas_table({{26, 0.85}, {29, 0.05}, {34, 0.03}, {40, 0.01}, {41, 0.01},
                                      {45, 0.005}, {46, 0.005}, {52, 0.005}, {7, 0.02}, {11, 0.015}},
                                     eos);
    const CalcRecord tag = natural_gas_tag();
    FluidMessages m;
    for (int i = 0; i < table.count; ++i)
        component_vapor_pressures(table[i], FluidKind::gas, false, tag.base_temp, tag.flow_temp, m);
    for (auto _ : state) {
        CalcRecord rec = tag;
        const FluidResult r = gas_properties(rec, table, eos, false);
        store_fluid_properties(rec, r);
        benchmark::DoNotOptimize(rec.flow_prop);
    }
}
BENCHMARK(BM_TenComponentGasMixture)->Arg(eos_soave_redlich_kwong)->Arg(eos_benedict_webb_rubin);

}  // namespace
