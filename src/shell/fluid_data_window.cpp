// The Fluid Data window: the flow-equation heading on row 5 and, on rows 7
// to 14, the fluid properties that the equation uses, each a label at
// column 3 and its value in the display unit.
#include <array>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "screen/screen.h"
#include "shell/main_screen_windows.h"

namespace {

constexpr std::array<std::string_view, 12> equation_headings = {
    "GAS VOL-PVT-BASE",  "GAS VOL-DENS-BASE", "GAS VOL-PVT-FLOW",   "GAS VOL-DENS-FLOW",
    "VAPOR MASS-PVT",    "VAPOR MASS-DENSITY", "LIQ VOL-SG-BASE",   "LIQ VOL-DENS-BASE",
    "LIQ VOL-SG-FLOW",   "LIQ VOL-DENS-FLOW",  "LIQUID MASS-SG",    "LIQ MASS-DENSITY",
};

// What stands at column 20 after a label.
enum class UnitText { none, quantity, pressure, temperature, absolute_pressure, percent };
// How the stored value becomes the shown one.
enum class Shown { as_is, quantity, gauge_pressure, temperature, absolute_pressure };

struct FluidItem {
    std::string_view label;
    std::string_view label_downstream;  // label when the fluid tap is downstream; empty: the same
    UnitText unit;
    int q;  // quantity of the unit and the conversion
    double CalcRecord::*field;
    Shown shown;
    const char* format;
    int col;
    const char* small_format = nullptr;  // for shown values up to small_limit (but not 0)
};

// A shown viscosity up to this value (and not zero) is written in exponent form.
constexpr double small_limit = 0.009;

enum Item { none, mw, zb, zf, db_gas, df_gas, db_liq, df_liq, gb, gf, pf, tf, visc, k, fp, d_liq, d_vap, pv, quality,
            item_count };

// Indexed by Item, in its order.
constexpr FluidItem items[] = {
    {},
    {"Mw", {}, UnitText::none, 0, &CalcRecord::mw_or_vapor, Shown::as_is, "%8.4f", 11},
    {"Zb", {}, UnitText::none, 0, &CalcRecord::base_prop, Shown::as_is, "%7.5f", 12},
    {"Zf1", "Zf2", UnitText::none, 0, &CalcRecord::flow_prop, Shown::as_is, "%7.5f", 12},
    {"Db", {}, UnitText::quantity, q_density, &CalcRecord::base_prop, Shown::quantity, "%11.5f", 8},
    {"Df1", "Df2", UnitText::quantity, q_density, &CalcRecord::flow_prop, Shown::quantity, "%11.5f", 8},
    {"Db", {}, UnitText::quantity, q_density, &CalcRecord::base_prop, Shown::quantity, "%10.4f", 9},
    {"Df", {}, UnitText::quantity, q_density, &CalcRecord::flow_prop, Shown::quantity, "%10.4f", 9},
    {"Gb", {}, UnitText::none, 0, &CalcRecord::base_prop, Shown::as_is, "%7.5f", 12},
    {"Gf", {}, UnitText::none, 0, &CalcRecord::flow_prop, Shown::as_is, "%7.5f", 12},
    {"Pf1", "Pf2", UnitText::pressure, q_pressure, &CalcRecord::flow_pressure, Shown::gauge_pressure, "%9.3f",
            10},
    {"Tf1", "Tf2", UnitText::temperature, 0, &CalcRecord::flow_temp, Shown::temperature, "%6.1f", 13},
    {"U", {}, UnitText::quantity, q_viscosity, &CalcRecord::viscosity, Shown::quantity, "%10.5f", 9,
              "%6.3e"},
    {"k, Cp/Cv", {}, UnitText::none, 0, &CalcRecord::k_or_fp, Shown::as_is, "%6.4f", 13},
    {"Fp", {}, UnitText::none, 0, &CalcRecord::k_or_fp, Shown::as_is, "%6.4f", 13},
    {"D liq", {}, UnitText::quantity, q_density, &CalcRecord::base_prop, Shown::quantity, "%10.4f", 9},
    {"D vap", {}, UnitText::quantity, q_density, &CalcRecord::mw_or_vapor, Shown::quantity, "%10.5f", 9},
    // The vapour pressure is always absolute: no gauge step, the absolute label.
    {"Pv", {}, UnitText::absolute_pressure, q_pressure, &CalcRecord::mw_or_vapor, Shown::absolute_pressure,
            "%9.3f", 10},
    {"Quality, x", {}, UnitText::percent, 0, &CalcRecord::quality_pct, Shown::as_is, "%5.2f", 14},
};
static_assert(std::size(items) == item_count);

// When an item of a row is shown.
enum class When { always, quality_on, sat_liquid_on, calc_3_up, critical };

// A row: its item under a condition, else a second item under its own.
struct Slot {
    Item item = none;
    When when = When::always;
    Item otherwise = none;
    When otherwise_when = When::always;
};

constexpr Slot always(Item i) { return {i}; }
constexpr Slot if_quality(Item i) { return {i, When::quality_on}; }
constexpr Slot if_sat_liquid(Item i) { return {i, When::sat_liquid_on}; }
constexpr Slot if_calc_3_up(Item i) { return {i, When::calc_3_up}; }
// The vapour property of a liquid: the vapour pressure for a critical drop,
// else the vapour density under the saturated-liquid correction.
constexpr Slot vapour{pv, When::critical, d_vap, When::sat_liquid_on};
constexpr Slot empty{};

// Rows 7 to 14 by flow equation.
constexpr std::array<std::array<Slot, 8>, 12> equation_rows = {{
    {always(mw), always(zb), always(zf), always(pf), always(tf), always(visc), always(k), empty},
    {always(db_gas), always(df_gas), always(pf), always(tf), always(visc), always(k), if_calc_3_up(mw), empty},
    {always(mw), always(zf), always(pf), always(tf), always(visc), always(k), empty, empty},
    {always(df_gas), always(pf), always(tf), always(visc), always(k), if_calc_3_up(mw), empty, empty},
    {always(mw), always(zf), always(pf), always(tf), always(visc), always(k), if_quality(d_liq), if_quality(quality)},
    {always(df_gas), always(pf), always(tf), always(visc), always(k), Slot{d_liq, When::quality_on, mw, When::calc_3_up},
     if_quality(quality), empty},
    {always(gb), always(gf), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality)},
    {always(db_liq), always(df_liq), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality)},
    {always(gf), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality), empty},
    {always(df_liq), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality), empty},
    {always(gf), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality), empty},
    {always(df_liq), always(pf), always(tf), always(visc), always(fp), vapour, if_sat_liquid(quality), empty},
}};

bool holds(When when) {
    const CalcRecord& r = calc_record;
    switch (when) {
    case When::always: return true;
    case When::quality_on: return r.use_quality == 1;
    case When::sat_liquid_on: return r.use_sat_liquid == 1;
    case When::calc_3_up: return r.calc_type >= 3;
    case When::critical: return is_critical_calc(r.calc_type);
    }
    return false;
}

std::string unit_text(const FluidItem& item) {
    switch (item.unit) {
    case UnitText::none: return {};
    case UnitText::quantity: return unit_label(item.q);
    case UnitText::pressure: return unit_label(q_pressure);
    case UnitText::temperature: return temp_label();
    case UnitText::absolute_pressure: return absolute_pressure_label();
    case UnitText::percent: return "%";
    }
    return {};
}

double shown_value(const FluidItem& item) {
    const double x = calc_record.*item.field;
    switch (item.shown) {
    case Shown::as_is: return x;
    case Shown::quantity: return to_display(item.q, x);
    case Shown::gauge_pressure: return to_display(q_pressure, pressure_to_display(x));
    case Shown::temperature: return temp_to_display(x);
    case Shown::absolute_pressure: return to_display(q_pressure, x);
    }
    return x;
}

// Label columns 3 to 19, the unit from column 20; then the value over the
// label's blanks.
void draw_item(int row, const FluidItem& item) {
    const int attr = settings.attr_screen;
    const std::string_view label =
        calc_record.fluid_tap == 1 && !item.label_downstream.empty() ? item.label_downstream : item.label;
    print_at(row, 3, attr, "%-17s", std::string(label).c_str());
    const std::string unit = unit_text(item);
    const bool pressure = item.unit == UnitText::pressure || item.unit == UnitText::absolute_pressure;
    if (!unit.empty()) print_at(row, 20, attr, "%-*s", pressure ? 8 : 6, unit.c_str());
    const double v = shown_value(item);
    const bool small = item.small_format && v <= small_limit && calc_record.*item.field != 0.0;
    print_fitted(row, item.col, settings.attr_field, small ? item.small_format : item.format, v);
}

}  // namespace

void draw_fluid_data_window() {
    CalcRecord& r = calc_record;
    const int attr = settings.attr_screen;
    if (r.flow_equation != eq_vapor_mass_pvt && r.flow_equation != eq_vapor_mass_density) r.use_quality = 0;
    // The heading from column 9 (its first cell included, so an unknown
    // equation leaves no letter of the previous heading) and rows 7 to 14.
    fill_cells(5, 9, 19, ' ', attr);
    for (int row = 7; row <= 14; ++row) fill_cells(row, 3, 25, ' ', attr);
    const int eq = r.flow_equation;
    if (eq < 0 || eq >= static_cast<int>(equation_rows.size())) return;
    const std::size_t e = static_cast<std::size_t>(eq);
    print_at(5, 9, settings.attr_field, "%s", std::string(equation_headings[e]).c_str());
    for (std::size_t i = 0; i < equation_rows[e].size(); ++i) {
        const Slot& slot = equation_rows[e][i];
        const Item item = holds(slot.when) ? slot.item : holds(slot.otherwise_when) ? slot.otherwise : none;
        if (item != none) draw_item(7 + static_cast<int>(i), items[item]);
    }
}
