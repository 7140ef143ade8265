// The saturated steam, superheated steam and compressed water screens.
//
// Each screen edits the flowing pressure and temperature of the record in
// the shown units (gauge or absolute pressure, the temperature scale of the
// unit system), runs the steam library on them and stores the results only
// when the library has accepted every input.
#include "dialogs/steam_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "dialogs/flow_equation_choice.h"
#include "fluids/flow_converters.h"
#include "fluids/flow_equations.h"
#include "messages/alert_lines.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "steam/ifc67_constants.h"
#include "steam/steam_formulation.h"

namespace {

// ---- Window layout ----
constexpr int window_style = 1;
constexpr int window_top = 10;
constexpr int window_left = 15;
constexpr int window_right = 65;
constexpr int one_field_bottom = 13;
constexpr int two_field_bottom = 14;
constexpr int label_col = 17;
constexpr int value_col = 47;
constexpr int unit_col = 57;
constexpr int pressure_row = 12;
constexpr int temp_row = 13;

constexpr int list_style = 1;

// ---- Fields ----
enum class FieldKind { pressure, temperature };

// One field of a steam screen; its limits are in internal units (psia, deg R)
// and are shown in the current units.
struct SteamField {
    FieldKind kind;
    std::string_view label;
    int row;
    double low;
    double high;
};

constexpr double rankine = ifc67::rankine_offset;
constexpr double form_max_pressure = 15000.0;      // psia
constexpr double form_min_temp_f = 0.0;

// The fields of the screens with the entry limits of a formulation.
SteamField sat_pressure_field(const SteamTables& t) {
    return {FieldKind::pressure, "ENTER STEAM PRESSURE ------>", pressure_row, t.sat_min_pressure, t.sat_max_pressure};
}
SteamField sat_temp_field(const SteamTables& t) {
    return {FieldKind::temperature, "ENTER STEAM TEMPERATURE --->", pressure_row, t.sat_min_temp, t.sat_max_temp};
}
std::array<SteamField, 2> pressure_temperature_form(std::string_view pressure_label, std::string_view temp_label,
                                                    const SteamTables& t) {
    return {{
        {FieldKind::pressure, pressure_label, pressure_row, 0.0, form_max_pressure},
        {FieldKind::temperature, temp_label, temp_row, form_min_temp_f + rankine, t.form_max_temp},
    }};
}
std::array<SteamField, 2> steam_form(const SteamTables& t) {
    return pressure_temperature_form("ENTER STEAM PRESSURE ------>", "ENTER STEAM TEMPERATURE --->", t);
}
std::array<SteamField, 2> water_form(const SteamTables& t) {
    return pressure_temperature_form("ENTER WATER PRESSURE ------>", "ENTER WATER TEMPERATURE --->", t);
}

// A window title with the mark of the formulation.
std::string titled(std::string_view title, const SteamTables& t) {
    return std::string(title) + std::string(t.title_mark);
}

double& stored_value(FieldKind k) {
    return k == FieldKind::pressure ? calc_record.flow_pressure : calc_record.flow_temp;
}

const char* value_format(FieldKind k) { return k == FieldKind::pressure ? "%9.3f" : "%6.1f"; }

// An internal value as shown: gauge or absolute pressure in the pressure
// unit, temperature on the current scale.  An internal 0 (never entered)
// shows as 0.
double shown_of(FieldKind k, double x) {
    return k == FieldKind::pressure ? to_display(q_pressure, pressure_to_display(x)) : temp_to_display(x);
}

double internal_of(FieldKind k, double v) {
    return k == FieldKind::pressure ? pressure_from_display(from_display(q_pressure, v)) : temp_from_display(v);
}

// A limit as shown.  A limit of 0 psia is a real bound here, not "never
// entered": on a gauge display it is minus the atmospheric pressure.
double shown_limit(FieldKind k, double x) {
    if (k == FieldKind::pressure && x == 0.0) return to_display(q_pressure, -pressure_from_display(0.0));
    return shown_of(k, x);
}

// A shown limit eased by a few rounding errors, so that a bound typed as
// shown (705.47 deg F, 374.15 deg C) is not refused because the conversion
// of the internal bound ended a bit inside it.
double eased(double shown, double direction) {
    return shown + direction * 1e-9 * std::max(1.0, std::fabs(shown));
}

// The number that the field's text shows for a value.
double as_shown_text(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return std::strtod(text, nullptr);
}

void draw_field(const SteamField& f) {
    const int menu = settings.attr_menu;
    print_at(f.row, label_col, menu, "%.*s", static_cast<int>(f.label.size()), f.label.data());
    print_fitted(f.row, value_col, settings.attr_field, value_format(f.kind), shown_of(f.kind, stored_value(f.kind)));
    if (f.kind == FieldKind::pressure) {
        print_at(f.row, unit_col, menu, "%-8s", unit_label(q_pressure).c_str());
    } else {
        print_at(f.row, unit_col, menu, "%-6s", temp_label());
    }
}

// Edits one field and stores the entry; returns the key that ended it.
// Esc keeps the stored value.  An entry equal to what was shown keeps the
// stored value exactly (the text shows it rounded); an entry within the
// limits is held inside the internal limits, so rounding in the unit
// conversion cannot carry it past a bound.
int edit_field(const SteamField& f) {
    double& value = stored_value(f.kind);
    const char* format = value_format(f.kind);
    const double shown = shown_of(f.kind, value);
    const double low = eased(shown_limit(f.kind, f.low), -1.0);
    const double high = eased(shown_limit(f.kind, f.high), 1.0);
    int key = 0;
    const double entered =
        edit_number(f.row, value_col, reverse_attr(settings.attr_field), key, shown, format, high, low);
    if (key == key_esc) return key;
    const bool was_shown = value != 0.0 && value >= f.low && value <= f.high;
    if (was_shown && entered == as_shown_text(format, shown)) return key;
    double x = internal_of(f.kind, entered);
    if (entered >= low && entered <= high) x = std::clamp(x, f.low, f.high);
    value = x;
    mark_record_changed();
    return key;
}

void open_window(Window& w, int bottom, const std::string& title, std::span<const SteamField> fields) {
    window_dn(window_style, w, window_top, window_left, bottom, window_right, settings.attr_menu, true);
    window_title(window_style, w, title, settings.attr_menu);
    for (const SteamField& f : fields) draw_field(f);
}

// The pressure and temperature form: Enter or Down moves to the next field
// and Up to the previous one, both wrapping; Enter on the last field accepts.
// False when the form is left with Esc (entries already made stay stored).
bool run_form(std::span<const SteamField> fields) {
    const int count = static_cast<int>(fields.size());
    int i = 0;
    for (;;) {
        const int key = edit_field(fields[static_cast<std::size_t>(i)]);
        if (key == key_esc) return false;
        if (key == key_enter && i == count - 1) return true;
        if (key == key_enter || key == key_down) {
            i = (i + 1) % count;
        } else if (key == key_up) {
            i = (i + count - 1) % count;
        }
    }
}

int pick(std::string_view title, std::span<const std::string_view> items, int top, int left) {
    return picklist(list_style, top, left, items, title, settings.attr_menu, settings.attr_menu_hot, true);
}

// The steam screens set VAPOR MASS-DENSITY.  Flows stored under another flow
// category (a gas volume in scfh, a liquid volume or mass) say nothing about
// a mass flow of steam in lb/h, so they are cleared rather than read in the
// new unit; flows of a vapour mass equation are kept.
void set_vapor_mass_density() {
    CalcRecord& r = calc_record;
    if (flow_category(r.flow_equation) != flow_category(eq_vapor_mass_density)) {
        r.flow_max = 0.0;
        r.flow_norm = 0.0;
    }
    r.flow_equation = eq_vapor_mass_density;
}

// Steam values into the record: vapour mass by density.
void store_steam(const SteamFluidValues& v, std::string_view name) {
    CalcRecord& r = calc_record;
    r.flow_temp = v.flow_temp;
    r.flow_pressure = v.flow_pressure;
    r.flow_prop = v.flow_prop;
    r.viscosity = v.viscosity;
    r.k_or_fp = v.k_or_fp;
    r.mw_or_vapor = v.mw_or_vapor;
    set_vapor_mass_density();
    set_text(r.fluid_name, name);
}

// ---- The liquid flow equation after compressed water ----
constexpr int water_list_top = 11;
constexpr int water_list_left = 29;

constexpr std::array<std::string_view, 2> water_items = {"Volume flow equation", "Mass flow equation"};

// The code chosen in an equation list, 0 on Esc.
int pick_equation(const EquationList& list) {
    const int i = pick(list.title, list.items, water_list_top, water_list_left);
    return i == 0 ? 0 : list.codes[static_cast<std::size_t>(i - 1)];
}

// The liquid equation chosen in the lists, 0 when a list is left with Esc.
int choose_water_equation() {
    const int kind = pick("WATER", water_items, water_list_top, water_list_left);
    if (kind == 0) return 0;
    if (kind == 2) return pick_equation(liquid_mass_list);
    const int form = pick(liquid_volume_list.title, liquid_volume_list.items, water_list_top, water_list_left);
    if (form == 0) return 0;
    return pick_equation(form == 1 ? liquid_volume_sg_list : liquid_volume_density_list);
}

bool sg_equation(int eq) { return equation_uses(eq, FluidBasis::sg); }

// Hands the new water densities and the stored flows to the liquid flow
// converter in the form and basis of one equation, so that the flows keep
// describing the same flow:
// - after a liquid equation the flows are in that equation's basis: the
//   converter starts from it, with the densities first put in its form
//   (specific gravities through water at 60 deg F for an SG equation);
// - after a vapour mass equation the flows are a mass flow in lb/h: the
//   converter starts from the liquid mass density equation;
// - a gas volume flow says nothing about a flow of water: the flows are
//   cleared, and the converter starts from the liquid mass density equation.
// From a density equation the converter turns the densities into specific
// gravities when an SG equation was chosen.
void convert_water_data(int previous_equation) {
    CalcRecord& r = calc_record;
    if (is_liquid_equation(previous_equation)) {
        if (sg_equation(previous_equation)) {
            const double water_60f = water_density_60f();
            r.flow_prop /= water_60f;
            r.base_prop /= water_60f;
        }
        last_flow_equation = static_cast<int16_t>(previous_equation);
    } else {
        if (flow_category(previous_equation) != flow_category(eq_vapor_mass_density)) {
            r.flow_max = 0.0;
            r.flow_norm = 0.0;
        }
        last_flow_equation = eq_liq_mass_density;
    }
    liquid_flow_converter();
}

// The refusal of a state: ERROR #18 or #19, or ERROR #45 with the range of
// the formulation.
void show_refusal(const SteamResult& r, const SteamTables& t) {
    if (r.status == SteamStatus::outside_range) {
        const SteamRange& g = t.range;
        error_steam_range(t.label, g.t_min, g.t_mid, g.p_mid, g.t_max, g.p_max);
        return;
    }
    show_error(r.error_number());
}

// A screen that refuses a state stores no values, but it names the fluid.
// Steam values of the other formulation are then dropped, so that no tag
// carries one formulation's name over the other's values (a calculation
// then asks for the missing data): the densities, viscosity, k or Fp, and
// the molecular weight or (after compressed water) the vapour pressure.
void drop_values_of_other_formulation(const SteamTables& t) {
    CalcRecord& r = calc_record;
    const auto f = formulation_of_fluid_name(text_of(r.fluid_name));
    if (!f || *f == t.formulation) return;
    r.flow_prop = 0.0;
    r.base_prop = 0.0;
    r.viscosity = 0.0;
    r.k_or_fp = 0.0;
    r.mw_or_vapor = 0.0;
}

}  // namespace

void show_steam_error(const SteamError& error) {
    const std::vector<std::string> lines = steam_error_lines(error);
    show_alert_lines("STEAM PROPERTIES ERROR", lines);
}

void saturated_steam_screen(SteamContext& ctx, const SteamTables& tables) {
    static constexpr std::array<std::string_view, 2> items = {"saturated steam @ Pressure",
                                                              "saturated steam @ Temperature"};
    const int choice = pick("SATURATED STEAM MENU", items, 11, 25);
    if (choice == 0) return;
    const SteamField field = choice == 1 ? sat_pressure_field(tables) : sat_temp_field(tables);

    Window w;
    open_window(w, one_field_bottom, titled("SATURATED STEAM", tables), std::span(&field, 1));
    const int key = edit_field(field);
    window_up(w);
    if (key == key_esc) return;

    mark_record_changed();
    const SteamResult r = choice == 1 ? tables.saturated_at_pressure(ctx, calc_record.flow_pressure)
                                      : tables.saturated_at_temperature(ctx, calc_record.flow_temp);
    if (r.status == SteamStatus::library_error) {
        show_steam_error(r.error);
        return;
    }
    if (r.status != SteamStatus::ok) return;  // outside the saturation line: nothing more
    store_steam(r.values, tables.saturated_name);
}

void superheated_steam_screen(SteamContext& ctx, const SteamTables& tables) {
    const std::array<SteamField, 2> form = steam_form(tables);
    Window w;
    open_window(w, two_field_bottom, titled("SUPERHEATED STEAM", tables), form);
    const bool accepted = run_form(form);
    window_up(w);
    if (!accepted) return;

    CalcRecord& rec = calc_record;
    const SteamResult r = tables.superheated(ctx, rec.flow_pressure, rec.flow_temp);
    if (r.status == SteamStatus::library_error) {
        show_steam_error(r.error);
        return;
    }
    mark_record_changed();
    set_vapor_mass_density();
    if (r.status != SteamStatus::ok) {
        drop_values_of_other_formulation(tables);
        set_text(rec.fluid_name, tables.superheated_name);
        show_refusal(r, tables);
        return;
    }
    set_text(rec.fluid_name, tables.superheated_name);
    store_steam(r.values, tables.superheated_name);
}

void compressed_water_screen(SteamContext& ctx, const SteamTables& tables) {
    const std::array<SteamField, 2> form = water_form(tables);
    Window w;
    open_window(w, two_field_bottom, titled("COMPRESSED WATER", tables), form);
    const bool accepted = run_form(form);
    window_up(w);
    if (!accepted) return;

    CalcRecord& rec = calc_record;
    const int previous_equation = rec.flow_equation;
    const SteamResult r =
        tables.compressed_water(ctx, rec.flow_pressure, rec.flow_temp, rec.base_pressure, rec.base_temp);
    if (r.status == SteamStatus::library_error) {
        show_steam_error(r.error);
        return;
    }
    if (r.status != SteamStatus::ok) {
        mark_record_changed();
        last_flow_equation = eq_liq_mass_density;
        drop_values_of_other_formulation(tables);
        set_text(rec.fluid_name, tables.water_name);
        show_refusal(r, tables);
        return;
    }
    // Esc in the equation lists after a gas or vapour equation abandons the
    // calculation with the record as it was: that equation would read the
    // water densities as compressibilities and Fp as k.  After a liquid
    // equation the water data go to that equation.
    const int eq = choose_water_equation();
    if (eq == 0 && !is_liquid_equation(previous_equation)) return;
    mark_record_changed();
    last_flow_equation = eq_liq_mass_density;
    set_text(rec.fluid_name, tables.water_name);
    rec.flow_prop = r.values.flow_prop;
    rec.base_prop = r.values.base_prop;
    rec.k_or_fp = r.values.k_or_fp;
    rec.viscosity = r.values.viscosity;
    rec.mw_or_vapor = r.values.mw_or_vapor;
    if (eq != 0) {
        rec.flow_equation = static_cast<int16_t>(eq);
        rec.use_quality = 0;
        rec.use_water_vapor = 0;
    }
    convert_water_data(previous_equation);
}
