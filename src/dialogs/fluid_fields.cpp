/*
 * Ties each field kind to a record member, a print format, a scale and entry limits, and builds
 * the field list of the current equation. An edit converts the stored value to the shown unit,
 * runs the editor within limits in that same unit and converts the result back before storing it.
 * Several kinds share a member, such as base_prop for Zb, Db, Gb and D liq, so the equation's
 * layout decides what the number means. The functions work directly on the shared calc_record and
 * settings.
 */
#include "dialogs/fluid_fields.h"

#include <array>
#include <cmath>
#include <span>

#include "config/settings.h"
#include "config/units.h"
#include "messages/messages.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

using R = CalcRecord;
using S = FieldScale;
constexpr AfterEntry plain = AfterEntry::none;

// Indexed by kind - 1.  Upper limits of the scaled kinds are in internal
// units; the shown limit is that times the unit factor.
constexpr std::array<FluidFieldKindInfo, fluid_field_kinds> kinds = {{
    {"Fluid", nullptr, "", S::none, 0, 0.0, 0.0, plain},
    {"Mw", &R::mw_or_vapor, "%8.4f", S::none, 0, 0.0, 999.9999, plain},
    {"Zb", &R::base_prop, "%7.5f", S::none, 0, 0.0, 9.99999, plain},
    {"Zf", &R::flow_prop, "%7.5f", S::none, 0, 0.0, 9.99999, plain},
    {"Pf", &R::flow_pressure, "%9.3f", S::pressure, q_pressure, 0.0, 99999.999, plain},
    {"Tf", &R::flow_temp, "%6.1f", S::temperature, 0, 0.0, 9999.9, plain},
    {"U", &R::viscosity, "%10.5f", S::factor, q_viscosity, 0.0, 9999.99999, plain},
    {"k", &R::k_or_fp, "%6.4f", S::none, 0, 0.0, 9.9999, AfterEntry::k_check},
    {"Db", &R::base_prop, "%11.5f", S::factor, q_density, 0.0, 99999.99999, plain},
    {"Df", &R::flow_prop, "%11.5f", S::factor, q_density, 0.0, 99999.99999, plain},
    {"Db", &R::base_prop, "%10.5f", S::factor, q_density, 0.0, 9999.99999, plain},
    {"Df", &R::flow_prop, "%10.5f", S::factor, q_density, 0.0, 9999.99999, plain},
    {"Quality, x", &R::quality_pct, "%5.2f", S::none, 0, 90.0, 99.99, plain},
    {"Quality, x", &R::quality_pct, "%5.2f", S::none, 0, 0.0, 10.0, plain},
    {"Gb", &R::base_prop, "%7.5f", S::none, 0, 0.0, 9.99999, plain},
    {"Gf", &R::flow_prop, "%7.5f", S::none, 0, 0.0, 9.99999, plain},
    {"Fp", &R::k_or_fp, "%6.4f", S::none, 0, 0.0, 9.9999, plain},
    {"Pv", &R::mw_or_vapor, "%9.3f", S::abs_pressure, q_pressure, 0.0, 99999.999, plain},
    {"D vap", &R::mw_or_vapor, "%10.5f", S::factor, q_density, 0.0, 9999.99999, plain},
    {"D liq", &R::base_prop, "%10.4f", S::factor, q_density, 0.0, 99999.9999, plain},
}};

// Rounds to nine decimals, so 6e-14 becomes 0 while 24.696 keeps its value. If v * 1e9 overflows,
// the result is not finite and v is returned unrounded.
double without_dust(double v) {
    constexpr double grain = 1e9;
    const double r = std::round(v * grain) / grain;
    return std::isfinite(r) ? r : v;
}

// The display modes are held per unit system, so switching the system can also switch between
// gauge and absolute.
bool pressure_shown_absolute() { return settings.pressure_absolute[current_unit_system()] != 0; }
bool temperature_shown_absolute() { return settings.temp_absolute[current_unit_system()] != 0; }
bool temperature_metric() { return settings.temp_metric[current_unit_system()] != 0; }

// ---- field lists ----

enum class When : int16_t {
    always,
    critical,               // calc_type 3 or 4
    quality,                // use_quality
    quality_not_critical,   // use_quality and calc_type 0 to 2
    dvap,                   // use_sat_liquid and calc_type 0 to 2 (Pv takes the row otherwise)
    sat_liquid,             // use_sat_liquid
};

// The column goes with the format width of the kind, so that numeric fields all end at column 18:
// Mw is 8 wide at column 11, Tf 6 wide at column 13. A changed width in kinds needs new columns in
// the layouts.
struct Slot {
    int8_t row;
    int8_t kind;
    int8_t col;
    When when = When::always;
};

// Table order is entry order, which Enter, Down and Up follow. Rows begin at 7 because the fluid
// name takes row 6.
constexpr auto eq0 = std::to_array<Slot>({
    {7, fk_mw, 11}, {8, fk_zb, 12}, {9, fk_zf, 12}, {10, fk_pf, 10}, {11, fk_tf, 13}, {12, fk_viscosity, 9},
    {13, fk_k, 13},
});
constexpr auto eq1 = std::to_array<Slot>({
    {7, fk_db_gas, 8}, {8, fk_df_gas, 8}, {9, fk_pf, 10}, {10, fk_tf, 13}, {11, fk_viscosity, 9},
    {12, fk_k, 13}, {13, fk_mw, 11, When::critical},
});
constexpr auto eq2 = std::to_array<Slot>({
    {7, fk_mw, 11}, {8, fk_zf, 12}, {9, fk_pf, 10}, {10, fk_tf, 13}, {11, fk_viscosity, 9}, {12, fk_k, 13},
});
constexpr auto eq3 = std::to_array<Slot>({
    {7, fk_df_gas, 8}, {8, fk_pf, 10}, {9, fk_tf, 13}, {10, fk_viscosity, 9}, {11, fk_k, 13},
    {12, fk_mw, 11, When::critical},
});
// The liquid density of the quality correction is asked only where that
// correction applies (calc_type 0 to 2); a critical-drop calculation asks the
// molecular weight on that row instead.
constexpr auto eq4 = std::to_array<Slot>({
    {7, fk_mw, 11}, {8, fk_zf, 12}, {9, fk_pf, 10}, {10, fk_tf, 13}, {11, fk_viscosity, 9}, {12, fk_k, 13},
    {13, fk_dliq, 9, When::quality_not_critical}, {14, fk_quality_vapor, 14, When::quality},
});
// Row 12 is listed twice, but the two conditions exclude each other: calc_type 0 to 2 with
// use_quality gives D liq, calc_type 3 or 4 gives Mw.
constexpr auto eq5 = std::to_array<Slot>({
    {7, fk_df_gas, 8}, {8, fk_pf, 10}, {9, fk_tf, 13}, {10, fk_viscosity, 9}, {11, fk_k, 13},
    {12, fk_dliq, 9, When::quality_not_critical}, {12, fk_mw, 11, When::critical},
    {13, fk_quality_vapor, 14, When::quality},
});
// Pv and D vap share row 13 and also the member mw_or_vapor, so their conditions must never hold
// together. With use_sat_liquid set, calc_type 4 shows Pv and calc_type 0 shows D vap, each
// followed by the quality on row 14.
constexpr auto eq6 = std::to_array<Slot>({
    {7, fk_gb, 12}, {8, fk_gf, 12}, {9, fk_pf, 10}, {10, fk_tf, 13}, {11, fk_viscosity, 9}, {12, fk_fp, 13},
    {13, fk_pv, 10, When::critical}, {13, fk_dvap, 9, When::dvap}, {14, fk_quality_liquid, 14, When::sat_liquid},
});
constexpr auto eq7 = std::to_array<Slot>({
    {7, fk_db_liquid, 9}, {8, fk_df_liquid, 9}, {9, fk_pf, 10}, {10, fk_tf, 13}, {11, fk_viscosity, 9},
    {12, fk_fp, 13}, {13, fk_pv, 10, When::critical}, {13, fk_dvap, 9, When::dvap},
    {14, fk_quality_liquid, 14, When::sat_liquid},
});
// Without a base value the rows sit one higher than in eq6, which puts the row shared by Pv and D
// vap at 12.
constexpr auto eq8 = std::to_array<Slot>({
    {7, fk_gf, 12}, {8, fk_pf, 10}, {9, fk_tf, 13}, {10, fk_viscosity, 9}, {11, fk_fp, 13},
    {12, fk_pv, 10, When::critical}, {12, fk_dvap, 9, When::dvap}, {13, fk_quality_liquid, 14, When::sat_liquid},
});
constexpr auto eq9 = std::to_array<Slot>({
    {7, fk_df_liquid, 9}, {8, fk_pf, 10}, {9, fk_tf, 13}, {10, fk_viscosity, 9}, {11, fk_fp, 13},
    {12, fk_pv, 10, When::critical}, {12, fk_dvap, 9, When::dvap}, {13, fk_quality_liquid, 14, When::sat_liquid},
});

// LIQUID MASS-SG is laid out as LIQ VOL-SG-FLOW, LIQ MASS-DENSITY as LIQ VOL-DENS-FLOW.
constexpr std::array<std::span<const Slot>, 12> layouts = {
    eq0, eq1, eq2, eq3, eq4, eq5, eq6, eq7, eq8, eq9, eq8, eq9,
};

// Tests the live record, so the same layout can give another list once calc_type or one of the two
// switches changes.
bool present(When when) {
    const CalcRecord& r = calc_record;
    const bool critical = is_critical_calc(r.calc_type);
    switch (when) {
    case When::always: return true;
    case When::critical: return critical;
    case When::quality: return r.use_quality != 0;
    case When::quality_not_critical: return r.use_quality != 0 && !critical;
    case When::dvap: return r.use_sat_liquid != 0 && !critical;
    case When::sat_liquid: return r.use_sat_liquid != 0;
    }
    return false;
}


// The editor writes straight into the record, so nothing is restored on Esc; that key only skips
// the change mark made here.
void edit_fluid_name(int row, int col, int& key) {
    constexpr int width = 15;
    // Padding to 15 cells wipes the rest of a longer name drawn before, and the std::string copy
    // supplies the terminating null that %s needs.
    print_at(row, col, settings.attr_field, "%-15s", std::string(text_of(calc_record.fluid_name)).c_str());
    key = 0;
    edit_text(row, col, reverse_attr(settings.attr_field), key, calc_record.fluid_name, width);
    if (key != key_esc) mark_record_changed();
}

// A k above 0 and up to 1.0 cannot be a ratio of specific heats; 0 means
// "not given".
bool acceptable_k(double k) { return k > 1.0 || k == 0.0; }

}  // namespace

// An unknown kind falls back to the fluid name, whose member pointer is null, so a caller must
// rule out both cases before it uses field.
const FluidFieldKindInfo& fluid_field_kind(int kind) {
    if (kind < 1 || kind > fluid_field_kinds) kind = fk_fluid;
    return kinds[static_cast<std::size_t>(kind - 1)];
}

double fluid_field_shown(int kind, double internal) {
    const FluidFieldKindInfo& k = fluid_field_kind(kind);
    switch (k.scale) {
    case S::none: return internal;
    case S::factor: return to_display(k.quantity, internal);
    // Offsets between scales leave rounding dust (a shown 0 deg C comes back
    // as 6e-14); it is cut off so the field shows the plain number.
    case S::pressure: return without_dust(to_display(q_pressure, pressure_to_display(internal)));
    // Pv skips the pressure mode, so it stays absolute even while Pf is shown as gauge.
    case S::abs_pressure: return to_display(q_pressure, internal);
    case S::temperature: return without_dust(temp_to_display(internal));
    }
    return internal;
}

// Undoes fluid_field_shown in reverse order. The unit factor must come off before the atmosphere
// is added, because atm_pressure is held in internal units.
double fluid_field_internal(int kind, double shown) {
    const FluidFieldKindInfo& k = fluid_field_kind(kind);
    switch (k.scale) {
    case S::none: return shown;
    case S::factor: return from_display(k.quantity, shown);
    case S::pressure: return pressure_from_display(from_display(q_pressure, shown));
    case S::abs_pressure: return from_display(q_pressure, shown);
    case S::temperature: return temp_from_display(shown);
    }
    return shown;
}

// The limits must be in the shown unit, because the editor is given them together with the shown
// value.
FieldLimits fluid_field_limits(int kind) {
    const FluidFieldKindInfo& k = fluid_field_kind(kind);
    switch (k.scale) {
    case S::none: return {k.lower, k.upper};
    case S::factor:
    // Only the upper limit is converted; the lower one is 0 for these kinds, which a factor leaves
    // at 0.
    case S::abs_pressure: return {k.lower, to_display(k.quantity, k.upper)};
    case S::pressure: {
        // Gauge pressures go down to a perfect vacuum: minus the atmosphere.
        const double lower = pressure_shown_absolute() ? 0.0 : -to_display(q_pressure, calc_record.atm_pressure);
        // The upper limit takes the unit factor only, so it is the same number for gauge and
        // absolute entry.
        return {lower, to_display(q_pressure, k.upper)};
    }
    case S::temperature: {
        // Relative scales go down to absolute zero of the scale shown.
        const double lower = temperature_shown_absolute() ? 0.0 : (temperature_metric() ? -273.15 : -459.67);
        // Unlike the other scaled kinds, the upper limit is not converted: 9999.9 applies in
        // whichever scale is shown and just fills the six cells of the format.
        return {lower, k.upper};
    }
    }
    return {k.lower, k.upper};
}

void edit_fluid_field(int row, int col, int kind, int& key) {
    // Must come before the member pointer is used, since the name has none and an unknown kind
    // would fall back to it.
    if (kind == fk_fluid || kind < 1 || kind > fluid_field_kinds) {
        edit_fluid_name(row, col, key);
        return;
    }
    const FluidFieldKindInfo& k = fluid_field_kind(kind);
    CalcRecord& r = calc_record;
    double& value = r.*k.field;
    // This writes to the record before the editor runs, so even Esc leaves the converted 0 there,
    // 459.67 when the scale is deg F.
    if (kind == fk_tf && value == 0.0) value = temp_from_display(0.0);  // opens at 0 in the shown scale

    const FieldLimits limits = fluid_field_limits(kind);
    const int edit_attr = reverse_attr(settings.attr_field);
    double shown = fluid_field_shown(kind, value);
    for (;;) {
        // Drawn again on each pass, so a refused k is shown in the field's normal colour before it
        // is edited once more.
        print_at(row, col, settings.attr_field, k.format, shown);
        const double entered = edit_number(row, col, edit_attr, key, shown, k.format, limits.upper, limits.lower);
        if (key == key_esc) return;  // nothing entered: the stored value stays
        // k has no scale, so the entry can be tested before conversion: 1.0 and 0.5 are refused,
        // 1.0001 and 0 pass.
        if (k.after == AfterEntry::k_check && !acceptable_k(entered)) {
            show_warning(11);
            shown = entered;
            continue;
        }
        // Every ending key except Esc gets here, so moving off an untouched field with an arrow,
        // or pressing F1, also writes its value back.
        value = fluid_field_internal(kind, entered);
        mark_record_changed();
        return;
    }
}

std::vector<FluidFieldSlot> fluid_entry_fields() {
    std::vector<FluidFieldSlot> fields{{6, fk_fluid, 9}};
    const int eq = calc_record.flow_equation;
    // Codes outside 0 to 11 would index past layouts. Returning the name alone also keeps the list
    // from being empty, which fluid_data_input relies on when it takes the index modulo the count.
    if (eq < 0 || eq >= static_cast<int>(layouts.size())) return fields;
    for (const Slot& s : layouts[static_cast<std::size_t>(eq)])
        if (present(s.when)) fields.push_back({s.row, s.kind, s.col});
    return fields;
}
