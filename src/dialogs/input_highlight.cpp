/*
 * Finds where the main screen shows one input of the record and prints its display value there in
 * the alert colour. highlight_input asks place_of, which tries two fixed positions, then the
 * Sizing Data rows picked by calc_type, then the Fluid Data rows picked by flow_equation. A fluid
 * row goes through three steps: resolve turns its slot into the quantity shown, shows tests
 * whether that quantity comes from the wanted field, and fluid_place supplies column, format and
 * value. All of them read the global calc_record at the time of the call, so its type, equation
 * and flags must match the screen being marked.
 */
#include "dialogs/input_highlight.h"

#include <array>
#include <cstdio>
#include <optional>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "screen/screen.h"

namespace {

// What the main screen shows on a row of the Fluid Data window.
enum class Shown {
    // The members from none to fp must keep the order they have in Slot, because resolve converts
    // between the two by number. The last three are reached through conditional slots, so their
    // numbers need no partner there.
    none, mw, zb, zf, db_gas, df_gas, db_liquid, df_liquid, gb, gf, pf, tf, u, k, fp,
    liquid_density, quality, pv,
};

// Slots of the Fluid Data rows 7 to 14; the conditional ones are resolved
// from the record when the screen is drawn.
enum class Slot {
    none, mw, zb, zf, db_gas, df_gas, db_liquid, df_liquid, gb, gf, pf, tf, u, k, fp,
    mw_if_critical,               // Mw when calc_type >= 3
    liquid_density_if_quality,    // D liq when use_quality
    quality_if_quality,           // quality when use_quality
    liquid_density_else_mw,       // D liq when use_quality, else Mw when calc_type >= 3
    vapour,                       // Pv when calc_type >= 3, else D vap when use_sat_liquid
    quality_if_sat_liquid,        // quality when use_sat_liquid
};

using S = Slot;
// Indexed by flow_equation, then by screen row counted from 7. With flow_equation 0 the viscosity
// is at position 5 and so on row 12; with flow_equation 9 it is at position 3, on row 10. Unused
// rows at the end hold none.
constexpr std::array<std::array<Slot, 8>, 12> kFluidRows{{
    {S::mw, S::zb, S::zf, S::pf, S::tf, S::u, S::k, S::none},
    {S::db_gas, S::df_gas, S::pf, S::tf, S::u, S::k, S::mw_if_critical, S::none},
    {S::mw, S::zf, S::pf, S::tf, S::u, S::k, S::none, S::none},
    {S::df_gas, S::pf, S::tf, S::u, S::k, S::mw_if_critical, S::none, S::none},
    {S::mw, S::zf, S::pf, S::tf, S::u, S::k, S::liquid_density_if_quality, S::quality_if_quality},
    {S::df_gas, S::pf, S::tf, S::u, S::k, S::liquid_density_else_mw, S::quality_if_quality, S::none},
    {S::gb, S::gf, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid},
    {S::db_liquid, S::df_liquid, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid},
    {S::gf, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid, S::none},
    {S::df_liquid, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid, S::none},
    {S::gf, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid, S::none},
    {S::df_liquid, S::pf, S::tf, S::u, S::fp, S::vapour, S::quality_if_sat_liquid, S::none},
}};
constexpr int first_fluid_row = 7;
// The unconditional slots share their numbers with what they show.
static_assert(static_cast<int>(Slot::fp) == static_cast<int>(Shown::fp));
// The two checks pin the ends of the shared run; the members between mw and fp have to be kept in
// step by hand when either list changes.
static_assert(static_cast<int>(Slot::mw) == static_cast<int>(Shown::mw));

Shown resolve(Slot slot) {
    const CalcRecord& r = calc_record;
    const bool critical = r.calc_type >= calc_crit_bore;
    const bool quality = r.use_quality == 1;
    const bool sat_liquid = r.use_sat_liquid == 1;
    switch (slot) {
    case S::mw_if_critical: return critical ? Shown::mw : Shown::none;
    case S::liquid_density_if_quality: return quality ? Shown::liquid_density : Shown::none;
    case S::quality_if_quality: return quality ? Shown::quality : Shown::none;
    // Quality takes precedence here: with use_quality 1 and calc_type 3 the row shows the liquid
    // density, and Mw appears only when use_quality is off.
    case S::liquid_density_else_mw:
        return quality ? Shown::liquid_density : critical ? Shown::mw : Shown::none;
    case S::vapour: return critical ? Shown::pv : Shown::none;  // D vap is no input of the check
    case S::quality_if_sat_liquid: return sat_liquid ? Shown::quality : Shown::none;
    default: break;
    }
    // The remaining slots show their value unconditionally; their order
    // matches the first members of Shown.
    return static_cast<Shown>(static_cast<int>(slot));
}

// One record field can hold different quantities depending on the equation, so several items
// answer to the same InputField: Zb, a base density and Gb are all base_prop. none matches no
// field, which is how place_of passes over empty rows.
bool shows(Shown item, InputField field) {
    switch (item) {
    case Shown::mw:
    case Shown::pv: return field == InputField::mw_or_vapor;
    case Shown::zb:
    case Shown::db_gas:
    case Shown::db_liquid:
    case Shown::gb:
    case Shown::liquid_density: return field == InputField::base_prop;
    case Shown::zf:
    case Shown::df_gas:
    case Shown::df_liquid:
    case Shown::gf: return field == InputField::flow_prop;
    case Shown::pf: return field == InputField::flow_pressure;
    case Shown::tf: return field == InputField::flow_temp;
    case Shown::u: return field == InputField::viscosity;
    case Shown::k:
    case Shown::fp: return field == InputField::k_or_fp;
    case Shown::quality: return field == InputField::quality_pct;
    case Shown::none: break;
    }
    return false;
}

// A value at its place: row, column, printf format and the shown number.
struct Place {
    int row;
    int col;
    // Must take exactly one double, because highlight_input hands over value as its argument.
    const char* format;
    double value;
};

// Column plus field width comes to 19 for the fixed-point formats, for example 11 + 8 for Mw and
// 14 + 5 for quality, so the numbers end in the same column. Change a width and its column
// together.
Place fluid_place(Shown item, int row) {
    const CalcRecord& r = calc_record;
    switch (item) {
    case Shown::mw: return {row, 11, "%8.4f", r.mw_or_vapor};
    case Shown::zb:
    case Shown::gb: return {row, 12, "%7.5f", r.base_prop};
    case Shown::zf:
    case Shown::gf: return {row, 12, "%7.5f", r.flow_prop};
    case Shown::db_gas: return {row, 8, "%11.5f", to_display(q_density, r.base_prop)};
    case Shown::df_gas: return {row, 8, "%11.5f", to_display(q_density, r.flow_prop)};
    case Shown::db_liquid:
    case Shown::liquid_density: return {row, 9, "%10.4f", to_display(q_density, r.base_prop)};
    case Shown::df_liquid: return {row, 9, "%10.4f", to_display(q_density, r.flow_prop)};
    case Shown::pf:
        // The flowing pressure passes through pressure_to_display before the unit conversion,
        // whereas pv below takes the conversion alone, so the two cannot share a case.
        return {row, 10, "%9.3f", to_display(q_pressure, pressure_to_display(r.flow_pressure))};
    case Shown::tf: return {row, 13, "%6.1f", temp_to_display(r.flow_temp)};
    case Shown::u: {
        const double v = to_display(q_viscosity, r.viscosity);
        // A small viscosity switches to exponent form to keep its digits: 0.00123456 prints as
        // 1.235e-03 instead of 0.00123. A stored zero stays in fixed form.
        return {row, 9, v <= 0.009 && r.viscosity != 0.0 ? "%6.3e" : "%10.5f", v};
    }
    case Shown::k:
    case Shown::fp: return {row, 13, "%6.4f", r.k_or_fp};
    case Shown::quality: return {row, 14, "%5.2f", r.quality_pct};
    case Shown::pv: return {row, 10, "%9.3f", to_display(q_pressure, r.mw_or_vapor)};
    case Shown::none: break;
    }
    // Not reached through place_of, since shows rejects none before this function is called.
    return {0, 0, "", 0.0};
}

// Rows 16 to 18 of the Sizing Data window by calc_type.
constexpr std::array<std::array<std::optional<InputField>, 3>, 5> kSizingRows{{
    {InputField::flow_max, InputField::flow_norm, InputField::dp_max},
    {InputField::bore, InputField::dp_max, InputField::dp_norm},
    {InputField::flow_max, InputField::flow_norm, InputField::bore},
    {InputField::flow_max, std::nullopt, std::nullopt},
    {InputField::bore, std::nullopt, std::nullopt},
}};
// The row of a field depends on calc_type: dp_max is third for calc_type 0 and lands on row 18,
// but second for calc_type 1 and lands on row 17.
constexpr int first_sizing_row = 16;

// The two flows take their unit category from the flow equation, while the differentials and the
// bore have a fixed one. Column plus width is 21 for all five fields.
Place sizing_place(InputField field, int row) {
    const CalcRecord& r = calc_record;
    const int category = flow_category(r.flow_equation);
    switch (field) {
    case InputField::flow_max: return {row, 10, "%11.1f", to_display(category, r.flow_max)};
    case InputField::flow_norm: return {row, 10, "%11.1f", to_display(category, r.flow_norm)};
    case InputField::dp_max: return {row, 11, "%10.4f", to_display(q_dp, r.dp_max)};
    case InputField::dp_norm: return {row, 11, "%10.4f", to_display(q_dp, r.dp_norm)};
    case InputField::bore: return {row, 12, "%9.4f", to_display(q_bore, r.bore)};
    default: break;
    }
    return {0, 0, "", 0.0};
}

// Returns nothing when neither table shows the field. A calc_type or flow_equation outside its
// table skips that table instead of indexing it.
std::optional<Place> place_of(InputField field) {
    const CalcRecord& r = calc_record;
    if (field == InputField::pipe_id)
        return Place{13, 41, "%8.3f", to_display(q_pipe, r.pipe_id)};
    if (field == InputField::disch_coef) return Place{7, 71, "%8.6f", r.disch_coef};  // Calculated Results
    if (r.calc_type >= 0 && r.calc_type < static_cast<int>(kSizingRows.size())) {
        const auto& rows = kSizingRows[static_cast<std::size_t>(r.calc_type)];
        // An empty optional compares unequal to any field, so the unused rows of calc_type 3 and 4
        // never match.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == field) return sizing_place(field, first_sizing_row + static_cast<int>(i));
    }
    if (r.flow_equation >= 0 && r.flow_equation < static_cast<int>(kFluidRows.size())) {
        const auto& rows = kFluidRows[static_cast<std::size_t>(r.flow_equation)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Slots are resolved before the comparison, so a conditional row that is switched off
            // cannot match.
            const Shown item = resolve(rows[i]);
            if (shows(item, field)) return fluid_place(item, first_fluid_row + static_cast<int>(i));
        }
    }
    return std::nullopt;
}

}  // namespace

void highlight_input(InputField field) {
    const std::optional<Place> place = place_of(field);
    if (!place) return;
    print_fitted(place->row, place->col, settings.attr_alert, place->format, place->value);
}
