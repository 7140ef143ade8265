// Database fluids and mixtures: the component table of a gas or liquid taken
// from the properties database, the vapour pressures of its components, and
// the gas and liquid property calculations that fill the fluid fields of the
// record.  Pure computations: the messages they raise are returned in order
// for the caller to show; nothing is drawn here.
//
// The record holds psia, deg R and lb/ft3; the correlations work in K, bar,
// cm3/mol and g/cm3.  A single component is a table of one with mole
// fraction 1.0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fluids/component_arrays.h"
#include "fluids/equations_of_state.h"
#include "fluids/mixture_file.h"
#include "fluids/natural_gas_components.h"
#include "fluids/property_record.h"
#include "record/calculation_record.h"
#include "sizing/calc_messages.h"

// "No saturation state at this temperature" (psia): a gas is then always a
// vapour, and so is a liquid (which is therefore refused).
inline constexpr double no_saturation_psia = 9999999.0;
// A liquid below the lowest temperature of its vapour-pressure equation.
inline constexpr double below_vp_range_psia = 0.01;

// Units at the boundary between the record and the correlations.
inline constexpr double psia_per_bar = 14.50377439;
inline constexpr double rankine_per_kelvin = 1.8;
inline constexpr double g_cm3_per_lb_ft3 = 0.0160179;      // eos_density to lb/ft3
inline constexpr double lb_ft3_per_g_cm3 = 62.427961;      // liquid density, viscosity input
inline constexpr double specific_gravity_reference_r = 519.67;  // water at 60 deg F

inline double kelvin_of(double rankine) { return rankine / rankine_per_kelvin; }
inline double bar_of(double psia) { return psia / psia_per_bar; }

enum class FluidKind { gas, liquid };

// The component table of a selection holds the 15 of the mixture table or
// the 21 of a natural gas analysis.
inline constexpr int max_table_components = natural_gas_component_count;
static_assert(max_table_components == max_components && max_mixture_components <= max_table_components);

// One component of the table: its record and mole fraction are the table's
// own data; the constants are re-read from the database whenever the table is
// rebuilt, and the vapour pressures computed again.
struct MixtureComponent {
    PropertyRecord record;
    KijSet kij{};           // gas: the interaction set of the chosen equation
    int method_component = -1;  // the natural-gas component the record is (-1: none)
    double mole_fraction = 0.0;
    double pv_base = 0.0;   // psia, at base_temp
    double pv_flow = 0.0;   // psia, at flow_temp
};

struct ComponentTable {
    int count = 0;
    std::array<MixtureComponent, max_table_components> items{};

    MixtureComponent& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const MixtureComponent& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
    bool holds(int record_number) const;
    // Removes component k (0-based); the later ones move up.
    void remove(int k);
    double mole_fraction_sum() const;
};

// The messages of a property calculation, in the order raised: the
// engine's messages (ERROR #20 to #23 with the vapour pressure and the base or
// flowing pressure they compare, psia).
using FluidMessage = CalcMessage;
using FluidMessages = CalcMessages;

// The constants of a component for a selection: the record, the natural-gas
// component it is and, for a gas, the interaction set of the
// equation-of-state code.
void set_component_record(MixtureComponent& c, const PropertyRecord& record, FluidKind kind, int eos_code);

// For a natural-gas equation: ERROR #38 naming the first component of the
// table that is none of its 21 (empty for every other code, and when all
// are).
FluidMessages natural_gas_refusal(const ComponentTable& t, int eos_code);

// The mole fractions of the table in the order of the natural-gas components
// (components that are none of them left out).
GasComposition natural_gas_composition(const ComponentTable& t);

// The base and flowing vapour pressures of one component by the case table
// of its kind and of a single fluid or a mixture component; a negative
// result raises ERROR #30 (base) or #31 (flowing).
void component_vapor_pressures(MixtureComponent& c, FluidKind kind, bool single,
                               double base_temp, double flow_temp, FluidMessages& messages);

// The vapour pressure of the table at a temperature (deg R) from the
// components' values: a single component's own value; for a mixture the
// mole-fraction average while the temperature is below the average critical
// temperature, else no_saturation_psia.  A gas mixture with a component that
// has no vapour-pressure equation has no determinable dew point and counts as
// a vapour (no_saturation_psia), whatever the order of the table.
double table_vapor_pressure(const ComponentTable& t, FluidKind kind, bool base, double temp);

// The outcome of a property calculation.
struct FluidResult {
    bool sum_refused = false;     // ERROR #26: the table stays open
    bool refused = false;         // ERROR #38: nothing computed, the record unchanged
    bool ended = false;           // the selection ends without a flow-equation choice
    bool base_available = false;  // else flowing conditions only
    double zb = 0.0, zf = 0.0;
    double rho_b = 0.0, rho_f = 0.0;  // lb/ft3
    double sg_b = 0.0, sg_f = 0.0;
    double pv_b = 0.0, pv_f = 0.0;    // psia
    FluidMessages messages;
};

// True when a sum of mole fractions, rounded to 6 decimals, is exactly 1:
// an analysis complete enough to calculate.
bool fractions_complete(double sum);
// The same for the mole fractions of a table.
bool mole_fractions_complete(const ComponentTable& t);

// The gas property calculation on the record's base and flowing conditions:
// writes mw_or_vapor, fluid_name, k_or_fp and viscosity of `rec` as it goes.
// A single component's vapour pressures are computed here; a mixture's
// components carry theirs from the table.
//
// With a natural-gas equation (AGA-8 DETAIL, GERG-2008) Zb, Zf and the
// densities are the equation's, mw_or_vapor its molar mass and k_or_fp its
// isentropic exponent at flowing conditions; the viscosity stays Chung's.  A
// component that is none of the 21 is refused (ERROR #38) before anything is
// computed; a state without a physical density is ERROR #39 with the effects
// of ERROR #27; a composition or state outside the equation's normal range
// raises WARNING #27 once for the composition and once for the state.
FluidResult gas_properties(CalcRecord& rec, ComponentTable& t, int eos_code, bool single);

// The liquid property calculation: writes mw_or_vapor (the flowing vapour
// pressure, psia, unless the saturated-liquid correction is on: then the
// user's vapour density stays), fluid_name and viscosity of `rec`.
FluidResult liquid_properties(CalcRecord& rec, ComponentTable& t, bool single);

// Stores a completed flow-equation choice: flow_equation, use_quality and
// use_water_vapor 0.  Flows held under another flow category (scfh, actual
// ft3/h, lb/h, bbl/d, gpm) say nothing in the new unit and are cleared; a
// liquid equation after a gas one starts Fp at 1.0 (k_or_fp held k).
void set_selected_flow_equation(CalcRecord& rec, int code);

// Base and flowing properties into base_prop and flow_prop by the record's
// flow equation (chosen now or kept).
void store_fluid_properties(CalcRecord& rec, const FluidResult& r);
