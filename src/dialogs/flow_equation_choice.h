// The flow-equation choice of the fLuid pull-down: the small pick lists that
// choose one of the twelve flow equations, and what a new equation does to
// the record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/calculation_record.h"

// A pick list of two choices, each giving a flow equation code (or, in a
// first list followed by a second one, the index of that second list).
struct EquationList {
    std::string_view title;
    std::array<std::string_view, 2> items;
    std::array<int16_t, 2> codes;
};

// Where the lists open: the first one below the fLuid pull-down, the second
// one (base or flowing conditions) a little lower and to the right.
inline constexpr int first_list_top = 9;
inline constexpr int first_list_left = 24;
inline constexpr int second_list_top = 11;
inline constexpr int second_list_left = 28;

inline constexpr EquationList gas_volume_list{"GAS VOLUME FLOW", {"Pvt equation", "Density equation"}, {0, 1}};
inline constexpr EquationList gas_volume_pvt_list{
    "GAS VOLUME/PVT", {"flow @ Base conditions", "flow @ Flowing conditions"},
    {eq_gas_vol_pvt_base, eq_gas_vol_pvt_flow}};
inline constexpr EquationList gas_volume_density_list{
    "GAS VOLUME/DENSITY", {"flow @ Base conditions", "flow @ Flowing conditions"},
    {eq_gas_vol_dens_base, eq_gas_vol_dens_flow}};
inline constexpr EquationList vapor_mass_list{
    "VAPOR MASS FLOW", {"Pvt equation", "Density equation"}, {eq_vapor_mass_pvt, eq_vapor_mass_density}};
inline constexpr EquationList liquid_volume_list{
    "LIQUID VOLUME FLOW", {"Specific gravity equation", "Density equation"}, {0, 1}};
inline constexpr EquationList liquid_volume_sg_list{
    "LIQUID VOLUME/SG", {"flow @ Base conditions", "flow @ Flowing conditions"},
    {eq_liq_vol_sg_base, eq_liq_vol_sg_flow}};
inline constexpr EquationList liquid_volume_density_list{
    "LIQUID VOLUME/DENSITY", {"flow @ Base conditions", "flow @ Flowing conditions"},
    {eq_liq_vol_dens_base, eq_liq_vol_dens_flow}};
inline constexpr EquationList liquid_mass_list{
    "LIQUID MASS FLOW", {"Specific gravity equation", "Density equation"},
    {eq_liquid_mass_sg, eq_liq_mass_density}};

// One equation item of the fLuid pull-down: its lists, the converter that
// keeps the stored flows describing the same flow, and the correction
// switches that do not apply to the new kind of fluid.
struct EquationItem {
    const EquationList* first;
    std::array<const EquationList*, 2> second;  // both null: the first list gives the code
    void (*converter)();
    std::array<int16_t CalcRecord::*, 2> switches_off;  // null entries are skipped
};

// Runs the lists of one equation item.  The current equation is copied to
// last_flow_equation first.  Esc in the first list changes nothing else.  A
// choice there clears print_count, fluid_since_print and calc_since_print and
// marks the record changed; Esc in a second list keeps the equation, but the
// converter still runs and the switches are still cleared.  Returns true when
// the first list was answered (the caller then redraws the main screen).
bool choose_flow_equation(const EquationItem& item);

// The four equation items, in the order of the pull-down.
extern const EquationItem gas_volume_item;
extern const EquationItem vapor_mass_item;
extern const EquationItem liquid_volume_item;
extern const EquationItem liquid_mass_item;

// The flow converters as the dialogs run them: on the current record, from
// last_flow_equation to its flow_equation, the record then marked changed.
void liquid_flow_converter();
void gas_flow_converter();
