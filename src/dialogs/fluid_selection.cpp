// The single-component and mixture selections of database gases and liquids.
#include "dialogs/fluid_selection.h"

#include <array>
#include <span>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "dialogs/mixture_table.h"
#include "dialogs/natural_gas_analysis.h"
#include "dialogs/property_browser.h"
#include "dialogs/flow_equation_choice.h"
#include "dialogs/fluid_fields.h"
#include "fluids/property_database.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/fluid_analysis.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"

namespace {

constexpr int list_style = 1;

// Gives the 1-based number of the chosen item, or 0 on Esc, so a caller that indexes a table tests
// for 0 first and then subtracts 1.
int pick(std::string_view title, std::span<const std::string_view> items, int top, int left) {
    return picklist(list_style, top, left, items, title, settings.attr_menu, settings.attr_menu_hot, true);
}

// ---- Equation of state ----
// Each item has one capital letter, its key: AGA-8 and GERG written in
// capitals would make A, G, E and R keys of two items at once.
struct EosItem {
    std::string_view text;
    int code;
};
constexpr std::array<EosItem, 5> eos_choices = {{
    {"Redlich kwong equation", eos_redlich_kwong},
    {"Soave-redlich kwong equation", eos_soave_redlich_kwong},
    {"Benedict-webb-rubin equation", eos_benedict_webb_rubin},
    {"Aga-8 detail (2017)", eos_aga8_detail},
    {"Gerg-2008", eos_gerg_2008},
}};

// The list as the gas selections show it, or with the two natural-gas
// equations first (the natural gas analysis).
int choose_from(const std::array<std::size_t, eos_choices.size()>& order) {
    std::array<std::string_view, eos_choices.size()> items{};
    for (std::size_t i = 0; i < order.size(); ++i) items[i] = eos_choices[order[i]].text;
    const int i = pick("EQUATION OF STATE", items, 11, 25);
    return i == 0 ? 0 : eos_choices[order[static_cast<std::size_t>(i - 1)]].code;
}

// The equation-of-state code chosen, 0 on Esc.
int choose_equation_of_state() { return choose_from({0, 1, 2, 3, 4}); }

// ---- The pressure and temperature form ----
constexpr int form_top = 10;
constexpr int form_left = 15;
constexpr int form_bottom = 14;
constexpr int form_right = 65;
constexpr int form_label_col = 17;
constexpr int form_value_col = 47;
// The labels are 28 characters wide and end at column 44. The unit has columns 57 to 64, just
// inside the right border at 65, which is why the pressure unit is padded to 8.
constexpr int form_unit_col = 57;

struct FormRow {
    int row;
    int kind;  // the fluid field kind: format, limits and units of Pf and Tf
    std::string_view label;
};
// The array order is the order in which the fields are visited, and Enter on the last row
// completes the form.
constexpr std::array<FormRow, 2> form_rows = {{
    {12, fk_pf, "ENTER FLUID PRESSURE ------>"},
    {13, fk_tf, "ENTER FLUID TEMPERATURE --->"},
}};

// Formats the record's value afresh in the shown unit, so calling it after an edit replaces the
// typed text with the stored value.
void draw_form_row(const FormRow& f) {
    const int attr = settings.attr_menu;
    put_text(f.label, f.row, form_label_col, attr);
    const FluidFieldKindInfo& k = fluid_field_kind(f.kind);
    // k.field is a pointer to a CalcRecord member, so the kind alone decides which value is read
    // and how it is printed.
    print_at(f.row, form_value_col, settings.attr_field, k.format,
             fluid_field_shown(f.kind, calc_record.*k.field));
    if (f.kind == fk_pf) {
        print_at(f.row, form_unit_col, attr, "%-8s", unit_label(q_pressure).c_str());
    } else {
        print_at(f.row, form_unit_col, attr, "%-6s", temp_label());
    }
}

// ---- Flow-equation choice ----
constexpr int choice_top = 11;

// The titles, items and columns of up to three lists asked in turn. volume_items and conditions
// are parallel: the item chosen in the first selects the list in the second.
struct ChoiceLists {
    std::string_view kind_title;       // first list
    int kind_col;
    std::string_view volume_title;     // second list of a volume flow
    std::array<std::string_view, 2> volume_items;
    int volume_col;
    const EquationList* mass;          // second list of a mass flow
    int mass_col;
    // third lists: base or flowing conditions, by the second list's choice
    std::array<const EquationList*, 2> conditions;
    int conditions_col;
};

// The order matters, because choose_code takes 2 as mass flow and 1 as volume flow.
constexpr std::array<std::string_view, 2> kind_items = {"Volume flow equation", "Mass flow equation"};

constexpr ChoiceLists gas_lists{
    "GAS/VAPOR FLUID", 29, "GAS VOLUME FLOW", {"Pvt equation", "Density equation   "}, 30,
    &vapor_mass_list, 30, {&gas_volume_pvt_list, &gas_volume_density_list}, 27};
// The second list borrows the title and items of liquid_volume_list, but its choice selects a
// conditions list instead of giving a code. The items must therefore stay in the order SG,
// density.
constexpr ChoiceLists liquid_lists{
    "LIQUIDS", 29, liquid_volume_list.title, liquid_volume_list.items, 27,
    &liquid_mass_list, 27, {&liquid_volume_sg_list, &liquid_volume_density_list}, 27};

// What choose_code gives instead of a code when a list is left with Esc.
constexpr int left_kind_or_form_list = -1;   // nothing changes
// Both results are negative so that they stay apart from equation codes, which
// choose_and_store_flow_equation accepts from 0 up.
constexpr int left_conditions_list = -2;     // the equation stays, the switches are cleared

// The code chosen, or one of the two Esc results above.
int choose_code(const ChoiceLists& l, bool base_available) {
    const int kind = pick(l.kind_title, kind_items, choice_top, l.kind_col);
    if (kind == 0) return left_kind_or_form_list;
    // A mass flow takes its code straight from the second list, so base_available plays no part in
    // it.
    if (kind == 2) {
        const int i = pick(l.mass->title, l.mass->items, choice_top, l.mass_col);
        return i == 0 ? left_kind_or_form_list : l.mass->codes[static_cast<std::size_t>(i - 1)];
    }
    const int form = pick(l.volume_title, l.volume_items, choice_top, l.volume_col);
    if (form == 0) return left_kind_or_form_list;
    const EquationList& conditions = *l.conditions[static_cast<std::size_t>(form - 1)];
    // The conditions lists hold the base code at index 0 and the flowing code at index 1. A gas
    // with the Pvt equation and no base value gets eq_gas_vol_pvt_flow here.
    if (!base_available) return conditions.codes[1];  // flowing conditions, without asking
    const int i = pick(conditions.title, conditions.items, choice_top, l.conditions_col);
    return i == 0 ? left_conditions_list : conditions.codes[static_cast<std::size_t>(i - 1)];
}

// One component chosen in the browser and read; false on Esc or when the
// record cannot be read (`read_failed` then tells the two apart).
bool choose_single_component(ComponentTable& t, FluidKind kind, int eos_code, bool& read_failed) {
    // Cleared first, so that a false return after Esc leaves it false and a failed read alone sets
    // it.
    read_failed = false;
    PropertyRecord record;
    clear_record(record);
    const int number = browse_properties();
    if (number == 0) return false;
    if (find_record(number, record) == 0) {
        read_failed = true;
        return false;
    }
    t.count = 1;
    set_component_record(t[0], record, kind, eos_code);
    // A single component is the whole fluid, so its fraction is 1 and the table can go through the
    // same calculation as a mixture.
    t[0].mole_fraction = 1.0;
    return true;
}

void single_selection(FluidKind kind) {
    int eos_code = 0;
    if (kind == FluidKind::gas) {
        eos_code = choose_equation_of_state();
        if (eos_code == 0) return;
        // A component the natural-gas equations refuse leaves the record as
        // it was, so the record is marked once the component is taken.
        if (!is_natural_gas_method(eos_code)) mark_record_changed();
    }
    ComponentTable table;
    bool read_failed = false;
    if (!choose_single_component(table, kind, eos_code, read_failed)) {
        if (!read_failed && !is_natural_gas_method(eos_code)) mark_record_changed();
        return;
    }
    if (const FluidMessages refusal = natural_gas_refusal(table, eos_code); !refusal.empty()) {
        show_calc_messages(refusal);
        return;
    }
    pressure_temperature_form();
    const FluidResult r = kind == FluidKind::gas ? gas_properties(calc_record, table, eos_code, true)
                                                 : liquid_properties(calc_record, table, true);
    show_calc_messages(r.messages);
    if (!r.ended) {
        choose_and_store_flow_equation(kind, r);
        if (kind == FluidKind::gas) remember_gas_selection(eos_code, table, false);
    }
    mark_record_changed();
}

void mixture_selection(FluidKind kind) {
    int eos_code = 0;
    if (kind == FluidKind::gas) {
        eos_code = choose_equation_of_state();
        if (eos_code == 0) return;
    }
    const MixtureOutcome outcome = mixture_table(kind, eos_code);
    if (outcome.calculated && !outcome.result.ended) {
        choose_and_store_flow_equation(kind, outcome.result);
        if (kind == FluidKind::gas) remember_gas_selection(eos_code, outcome.table, true);
    }
    mark_record_changed();
}

}  // namespace

int choose_natural_gas_equation() { return choose_from({3, 4, 0, 1, 2}); }

void remember_gas_selection(int eos_code, const ComponentTable& table, bool mixture) {
    std::array<std::string_view, max_table_components> names{};
    std::array<double, max_table_components> fractions{};
    const int n = mixture ? table.count : 0;
    for (int k = 0; k < n; ++k) {
        names[static_cast<std::size_t>(k)] = text_of(table[k].record.name);
        fractions[static_cast<std::size_t>(k)] = table[k].mole_fraction;
    }
    remember_fluid_analysis(calc_record, eos_code, std::span(names).first(static_cast<std::size_t>(n)),
                            std::span(fractions).first(static_cast<std::size_t>(n)));
}

int pressure_temperature_form() {
    // A temperature never entered starts as 0 in the shown scale, also when
    // the form is left before its field is reached.
    if (calc_record.flow_temp == 0.0) calc_record.flow_temp = temp_from_display(0.0);
    // The loop is left by break and not by return, so that both Enter and Esc reach window_up and
    // the screen is given back.
    Window w;
    window_dn(1, w, form_top, form_left, form_bottom, form_right, settings.attr_menu, true);
    window_title(1, w, "PRESSURE & TEMPERATURE", settings.attr_menu);
    for (const FormRow& f : form_rows) draw_form_row(f);
    const int count = static_cast<int>(form_rows.size());
    int i = 0;
    int result = 0;
    for (;;) {
        const FormRow& f = form_rows[static_cast<std::size_t>(i)];
        int key = 0;
        edit_fluid_field(f.row, form_value_col, f.kind, key);
        // Redrawn before the key is examined, so the row shows the stored value after Esc too.
        draw_form_row(f);
        if (key == key_esc) break;
        if (key == key_enter && i == count - 1) {
            result = 1;
            break;
        }
        // The focus wraps: Down on the temperature gives (1 + 1) % 2 = 0, and Up on the pressure
        // gives (0 + 2 - 1) % 2 = 1. Other keys leave i alone, so the same field is edited again.
        if (key == key_enter || key == key_down) {
            i = (i + 1) % count;
        } else if (key == key_up) {
            i = (i + count - 1) % count;
        }
    }
    window_up(w);
    return result;
}

// The equation must be set before the properties are stored, because the storing follows the
// record's flow equation. Esc in a list does not skip the storing: the properties then go in by
// the equation already there.
void choose_and_store_flow_equation(FluidKind kind, const FluidResult& result) {
    CalcRecord& rec = calc_record;
    const int code = choose_code(kind == FluidKind::gas ? gas_lists : liquid_lists, result.base_available);
    if (code >= 0) {
        set_selected_flow_equation(rec, code);
    } else if (code == left_conditions_list) {
        rec.use_quality = 0;
        rec.use_water_vapor = 0;
    }
    store_fluid_properties(rec, result);
}

// The modes are the item numbers of the menu that calls this; other values do nothing.
void gas_selection(int mode) {
    if (mode == 1) single_selection(FluidKind::gas);
    if (mode == 2) mixture_selection(FluidKind::gas);
}

void liquid_selection(int mode) {
    if (mode == 1) single_selection(FluidKind::liquid);
    if (mode == 2) mixture_selection(FluidKind::liquid);
}

void gas_vapor_menu() {
    static constexpr std::array<std::string_view, 3> items = {
        "Single component gas/vapor fluid", "Multicomponent gas/vapor mixture", "Natural gas analysis"};
    const int mode = pick("GAS/VAPOR MENU", items, 11, 23);
    if (mode == 1 || mode == 2) gas_selection(mode);
    if (mode == 3) natural_gas_analysis();
}

void liquid_menu() {
    static constexpr std::array<std::string_view, 2> items = {"Single component liquid fluid",
                                                              "Multicomponent liquid mixture"};
    // As in the gas menu, the item number becomes the mode, and Esc leaves without any change.
    if (const int mode = pick("LIQUID MENU", items, 11, 25); mode != 0) liquid_selection(mode);
}
