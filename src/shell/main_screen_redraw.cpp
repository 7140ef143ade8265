// The redraw of the main calculation screen, in the order the windows are
// written: descriptive texts, row-25 indicators, tag line, Fluid Data,
// Sizing Data, Factors, Meter/Pipe Data, Base Conditions, operating point,
// Calculated Results.
#include "shell/main_screen_redraw.h"

#include <array>
#include <cmath>
#include <string>

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/materials.h"
#include "screen/screen.h"
#include "shell/main_screen_windows.h"
#include "shell/meter_descriptions.h"
#include "shell/open_project.h"
#include "sizing/calculation.h"

namespace {

// The CP437 light shade fills an indicator of row 25 that is off and the columns no project name
// uses.
constexpr int light_shade = 0xB0;
constexpr std::string_view calculate_indicator = " CALCULATE ";
constexpr std::string_view saved_indicator = " SAVED ";
constexpr std::string_view project_label = " PROJECT: ";
// The open project's name stands right-aligned in these columns of row 25.
constexpr int project_left = 47;
constexpr int project_right = 79;

// Indexed by flow_equation / 2: two neighbouring equations share a row, so 4 and 5 both give the
// vapour-mass labels. The order must follow the equation codes.
constexpr std::array<FlowLabels, 6> category_labels = {{
    {"Qm", "Qn", "Q"},  // gas volume at base conditions
    {"qm", "qn", "q"},  // gas volume at flowing conditions
    {"Wm", "Wn", "W"},  // vapour mass
    {"Qm", "Qn", "Q"},  // liquid volume at base conditions
    {"qm", "qn", "q"},  // liquid volume at flowing conditions
    {"Wm", "Wn", "W"},  // liquid mass
}};

int screen_attr() { return settings.attr_screen; }
int field_attr() { return settings.attr_field; }

// CALCULATE and SAVED each have an on form and an off form of equal width, so whichever is drawn
// covers the other without a separate clearing.
void indicators() {
    const std::string shade(calculate_indicator.size(), static_cast<char>(light_shade));
    if (calc_record.calculated == 0)
        print_centered(25, settings.attr_alert, "%s", std::string(calculate_indicator).c_str());
    else
        print_centered(25, screen_attr(), "%s", shade.c_str());
    if (saved_flag == 1)
        put_text(saved_indicator, 25, 2, settings.attr_alert);
    else
        fill_cells(25, 2, static_cast<int>(saved_indicator.size()), light_shade, screen_attr());
    // The shade goes down first, so a shorter name leaves no end of a longer one and an empty name
    // leaves a plain field.
    fill_cells(25, project_left, project_right - project_left + 1, light_shade, screen_attr());
    if (!project_name.empty()) {
        // The field has 33 columns; the label takes 10 and the closing blank 1, which leaves 22. A
        // name of 23 or more characters keeps its first 21 and ends in "~", so the text is never
        // wider than the field.
        const std::size_t room = static_cast<std::size_t>(project_right - project_left + 1) - project_label.size() - 1;
        const std::string name = project_name.size() <= room ? project_name : project_name.substr(0, room - 1) + "~";
        const std::string text = std::string(project_label) + name + " ";
        // Right-aligned by its length: a name of 4 characters makes a text of 15, which starts at
        // column 65 and ends at 79.
        put_text(text, 25, project_right - static_cast<int>(text.size()) + 1, settings.attr_alert);
    }
}

void tag_line() {
    const CalcRecord& r = calc_record;
    print_field(3, 7, field_attr(), 12, text_of(r.tag));
    print_field(3, 27, field_attr(), 26, text_of(r.service));
    print_field(3, 61, field_attr(), 18, text_of(r.line));
    print_field(6, 9, field_attr(), 15, text_of(r.fluid_name));
}

// ---- Sizing Data ----

constexpr ValueLine max_flow_line{LineLabel::flow_max, {}, flow_unit, 6, &CalcRecord::flow_max, "%11.1f", 10};
constexpr ValueLine norm_flow_line{LineLabel::flow_norm, {}, flow_unit, 6, &CalcRecord::flow_norm, "%11.1f", 10};
// The bore calculation for critical drop has a single flow; it is kept in flow_max and shown under
// the label without m or n.
constexpr ValueLine single_flow_line{LineLabel::flow_single, {}, flow_unit, 6, &CalcRecord::flow_max, "%11.1f", 10};
constexpr ValueLine dp_max_line{LineLabel::fixed, "dPm", q_dp, 6, &CalcRecord::dp_max, "%10.4f", 11};
constexpr ValueLine dp_norm_line{LineLabel::fixed, "dPn", q_dp, 6, &CalcRecord::dp_norm, "%10.4f", 11};
constexpr ValueLine bore_line{LineLabel::fixed, "Bore", q_bore, 3, &CalcRecord::bore, "%9.4f", 12};

// Rows 16 to 18 by calc_type; nullptr is an empty row.
constexpr std::array<std::array<const ValueLine*, 3>, 5> sizing_rows = {{
    {&max_flow_line, &norm_flow_line, &dp_max_line},  // bore
    {&bore_line, &dp_max_line, &dp_norm_line},        // flow
    {&max_flow_line, &norm_flow_line, &bore_line},    // dP
    {&single_flow_line, nullptr, nullptr},            // bore for critical drop
    {&bore_line, nullptr, nullptr},                   // flow for critical drop
}};

void sizing_data_window() {
    // Cleared before the code is checked: the critical-drop types leave rows empty, and an unknown
    // calc_type must leave nothing of the previous drawing.
    for (int row = 16; row <= 18; ++row) fill_cells(row, 3, 25, ' ', screen_attr());
    const int c = calc_record.calc_type;
    if (c < 0 || c >= static_cast<int>(sizing_rows.size())) return;
    const auto& lines = sizing_rows[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i]) draw_value_line(16 + static_cast<int>(i), 3, 18, *lines[i], field_attr());
}

// ---- Factors ----

void factors_window() {
    const CalcRecord& r = calc_record;
    // A switch counts as on only at 1, as the sizing engine reads it.
    const std::array<int16_t, 5> switches = {r.use_manometer, r.use_drain_vent, r.use_water_vapor,
                                             r.use_sat_liquid, r.use_quality};
    for (std::size_t i = 0; i < switches.size(); ++i)
        print_at(20 + static_cast<int>(i), 16, field_attr(), "%s", switches[i] == 1 ? "YES" : "NO ");
    // The hole diameter has no off form, so its cells are blanked first and stay blank unless the
    // switch is on.
    fill_cells(21, 20, 7, ' ', screen_attr());
    if (r.use_drain_vent == 1) print_fitted(21, 20, field_attr(), "%7.4f", to_display(q_bore, r.drain_hole_dia));
}

// ---- Meter/Pipe Data ----

void meter_pipe_window() {
    const CalcRecord& r = calc_record;
    print_field(5, 41, field_attr(), 13, text_of(r.meter_type_name));
    print_field(7, 31, field_attr(), 23, meter_style_text());
    print_field(18, 31, field_attr(), 23, meter_standard_text());
    print_field(9, 31, field_attr(), 23, text_of(r.tap_desc));
    print_field(10, 42, field_attr(), 12, text_of(r.meter_mat_name));
    print_fitted(11, 43, field_attr(), "%6.1f", to_display(q_pipe, r.nominal_pipe_dia));
    print_at(11, 50, screen_attr(), "%-3s", unit_label(q_pipe).c_str());
    print_field(12, 42, field_attr(), 7, text_of(r.schedule));
    print_fitted(13, 41, field_attr(), "%8.3f", to_display(q_pipe, r.pipe_id));
    print_at(13, 50, screen_attr(), "%-3s", unit_label(q_pipe).c_str());
    print_field(14, 42, field_attr(), 12, text_of(r.pipe_mat_name));
    // Must come after the standard's text, which it overwrites on row 18. Meter type meter_crit_10
    // is left out and keeps the text of meter_standard_text.
    if (is_critical_calc(r.calc_type) && r.meter_type != meter_crit_10)
        print_field(18, 31, field_attr(), 23, "CRITICAL DROP");
    print_field(16, 31, field_attr(), 23, calc_type_text());
}

// ---- Base Conditions ----

constexpr std::array<std::string_view, 2> tap_locations = {"UPSTREAM", "DOWNSTREAM"};

// "deg F" or "deg C" by the Celsius flag of the current unit system.
const char* normal_scale_label() {
    return settings.temp_metric[current_unit_system()] != 0 ? "deg C" : "deg F";
}

void base_conditions_window() {
    const CalcRecord& r = calc_record;
    const int tap = r.fluid_tap;
    print_field(20, 44, field_attr(), 10,
                tap >= 0 && tap < static_cast<int>(tap_locations.size()) ? tap_locations[static_cast<std::size_t>(tap)]
                                                                       : std::string_view{});
    const std::string absolute = absolute_pressure_label();
    // The base and atmospheric pressures are always shown absolute.
    print_fitted(21, 36, field_attr(), "%9.5f", to_display(q_pressure, r.base_pressure));
    print_at(21, 46, screen_attr(), "%-8s", absolute.c_str());
    print_fitted(22, 39, field_attr(), "%6.2f", temp_to_display(r.base_temp));
    print_at(22, 46, screen_attr(), "%-6s", temp_label());
    // Converter and label go in pairs: this row uses the normal-scale pair, row 22 uses
    // temp_to_display with temp_label. Mixing them could put a number beside the wrong scale.
    print_fitted(23, 41, field_attr(), "%4.1f", temp_to_normal_scale(r.dp_ref_temp));
    print_at(23, 46, screen_attr(), "%-6s", normal_scale_label());
    print_fitted(24, 36, field_attr(), "%9.5f", to_display(q_pressure, r.atm_pressure));
    print_at(24, 46, screen_attr(), "%-8s", absolute.c_str());
}

// The operating point shown with the results; a ratio that cannot be formed
// keeps the previous value.
void update_beta_calc_pct() {
    // Flows of 800 and 1000 in a bore calculation give 80. The result is stored in the record, so
    // a later redraw with an unusable ratio shows the last figure that could be formed.
    const double pct = operating_point_pct(calc_record);
    if (std::isfinite(pct)) calc_record.beta_calc_pct = pct;
}

}  // namespace

// The result points into a constant table and needs no release. Callers must test for nullptr,
// which stands for an equation outside 0 to 11.
const FlowLabels* flow_labels() {
    const int eq = calc_record.flow_equation;
    if (eq < 0 || eq > 11) return nullptr;
    return &category_labels[static_cast<std::size_t>(eq / 2)];
}

int flow_quantity() { return flow_category(calc_record.flow_equation); }

// Writes label and unit in one string and then the value over the label's padding, so the order of
// the two prints matters. With label_width 18 at column 3 the unit starts at column 22, and a
// value 11 wide from column 10 ends at 20.
void draw_value_line(int row, int col, int label_width, const ValueLine& line, int value_attr) {
    const FlowLabels* flows = flow_labels();
    std::string_view label = line.label;
    if (line.label_kind != LineLabel::fixed) {
        if (!flows) return;
        label = line.label_kind == LineLabel::flow_max    ? flows->max
                : line.label_kind == LineLabel::flow_norm ? flows->norm
                                                          : flows->single;
    }
    const int q = line.unit_q == flow_unit ? flow_quantity() : line.unit_q;
    print_at(row, col, settings.attr_screen, "%-*s %-*s", label_width, std::string(label).c_str(), line.unit_width,
             unit_label(q).c_str());
    const double value = to_display(q, calc_record.*line.field);
    print_fitted(row, line.value_col, value_attr, line.format, value);
}

void print_field(int row, int col, int attr, int width, std::string_view text) {
    // The smaller of text length and width serves as the precision: it cuts a long text at the
    // field and keeps the print from reading past a view that has no terminator. "FE-202" in 12
    // columns gets six blanks behind it, which erase an older text.
    const int shown = text.size() < static_cast<std::size_t>(width) ? static_cast<int>(text.size()) : width;
    print_at(row, col, attr, "%-*.*s", width, shown, text.data());
}

// The order carries data. The descriptive texts come first because the meter window prints them,
// use_quality has to be settled before factors_window shows it on row 24, and the percentage is
// updated before the results window prints it on row 23.
void redraw_main_screen() {
    CalcRecord& r = calc_record;
    fill_meter_type_name();
    fill_meter_descriptions();
    material_name(r.meter_mat_name, sizeof r.meter_mat_name, r.meter_mat, 1);
    material_name(r.pipe_mat_name, sizeof r.pipe_mat_name, r.pipe_mat, 1);

    indicators();
    tag_line();
    draw_fluid_data_window();
    sizing_data_window();
    factors_window();
    meter_pipe_window();
    base_conditions_window();
    update_beta_calc_pct();
    draw_calculated_results_window();
}
