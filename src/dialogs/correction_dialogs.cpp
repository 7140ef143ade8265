// The dialogs of the fActors pull-down: manometer correction, water vapour
// correction and the drain/vent hole table.
#include "dialogs/correction_dialogs.h"

#include <array>
#include <cmath>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "sizing/correction_factors.h"

namespace {

constexpr double standard_gravity = 32.17405;   // ft/s2

constexpr std::array<std::string_view, 2> kNoYes = {"               No                ", "               Yes"};
enum { choice_none = 0, choice_no = 1, choice_yes = 2 };

int ask_include(std::string_view title) {
    return picklist(1, 11, 24, kNoYes, title, settings.attr_menu, settings.attr_menu_hot, true);
}

int edit_attr() { return reverse_attr(settings.attr_field); }

// ---- manometer ----

struct ManometerField {
    int row;
    const char* prompt;
    const char* format;
    int label_col;
};

constexpr std::array<ManometerField, 3> kManometerFields = {{
    {12, "ENTER TEMPERATURE OF SEAL FLUID @ METER ->", "%6.1f", 60},
    {13, "ENTER DENSITY OF SEAL FLUID @ METER ----->", "%10.4f", 64},
    {14, "ENTER LOCAL ACCELERATION OF GRAVITY ----->", "%8.5f", 62},
}};
constexpr int manometer_value_col = 53;

// The shown value of field i, and the value stored back from an entry.
double manometer_shown(int i) {
    const CalcRecord& r = calc_record;
    switch (i) {
        case 0: return temp_to_display(r.seal_temp);
        case 1: return to_display(q_density, r.seal_density);
        default: return gravity_to_display(r.gravity_local);
    }
}

void manometer_store(int i, double v) {
    CalcRecord& r = calc_record;
    switch (i) {
        case 0: r.seal_temp = temp_from_display(v); break;
        case 1: r.seal_density = from_display(q_density, v); break;
        default: r.gravity_local = gravity_from_display(v); break;
    }
}

double manometer_min(int i) {
    if (i != 0) return 0.0;
    return settings.temp_absolute[current_unit_system()] != 0 ? 0.0 : -459.67;
}

constexpr std::array<double, 3> kManometerMax = {9999.9, 99999.9999, 99.99999};

void draw_manometer_form(const Window& w) {
    const int attr = settings.attr_menu;
    window_title(1, w, "MANOMETER CORRECTION", attr);
    const std::string density_label = unit_label(q_density);
    const std::array<const char*, 3> labels = {temp_label(), density_label.c_str(),
                                               gravity_label()};
    for (int i = 0; i < 3; ++i) {
        const ManometerField& f = kManometerFields[static_cast<std::size_t>(i)];
        print_at(f.row, 10, attr, "%s", f.prompt);
        print_fitted(f.row, manometer_value_col, attr, f.format, manometer_shown(i));
        print_at(f.row, f.label_col, attr, "%s", labels[static_cast<std::size_t>(i)]);
    }
}

void edit_manometer_form() {
    int i = 0;
    for (;;) {
        const ManometerField& f = kManometerFields[static_cast<std::size_t>(i)];
        int key = 0;
        const double start = manometer_shown(i);
        const double v = edit_number(f.row, manometer_value_col, edit_attr(), key, start, f.format,
                                     kManometerMax[static_cast<std::size_t>(i)], manometer_min(i));
        // A field passed over keeps its exact value, not the rounded one it showed.
        if (!number_unchanged(v, start, f.format)) manometer_store(i, v);
        if (key == key_esc) return;
        if (key == key_enter) {
            if (i == 2) return;
            ++i;
        } else if (key == key_down) {
            i = (i + 1) % 3;
        } else if (key == key_up) {
            i = (i + 2) % 3;
        }
    }
}

// ---- drain/vent hole table ----

constexpr std::array<std::string_view, 15> kDrainLines = {
    " . no vent/drain hole",
    " . bore 1.000-3.500 in.(25.4-88.9 mm) ------->  3/32 in(2.38 mm) dia",
    " . bore 3.501-4.125 in.(88.93-104.78 mm) ---->  1/8  in(3.18 mm) dia",
    " . bore 4.126-5.000 in.(104.8-127.00 mm) ---->  5/32 in(3.96 mm) dia",
    " . bore 5.001-6.000 in.(127.03-152.4 mm) ---->  3/16 in(4.76 mm) dia",
    " . bore 6.001-6.750 in.(152.43-171.45 mm) --->  7/32 in(5.56 mm) dia",
    " . bore 6.751-7.500 in.(171.48-190.50 mm) --->  1/4  in(6.35 mm) dia",
    " . bore 7.501-8.375 in.(190.53-212.73 mm) --->  9/32 in(7.14 mm) dia",
    " . bore 8.376-9.250 in.(212.75-234.95 mm) --->  5/16 in(7.94 mm) dia",
    " . bore 9.251-10.000 in.(234.98-254.00 mm) --> 11/32 in(8.73 mm) dia",
    " . bore 10.001-10.875 in.(254.03-276.23 mm) ->  3/8  in(9.53 mm) dia",
    " . bore 10.876-11.625 in.(276.25-295.28 mm) -> 13/32 in(10.32 mm) dia",
    " . bore 11.626-12.500 in.(295.30-317.50 mm) ->  7/16 in(11.11 mm) dia",
    " . bore 12.501-13.250 in.(317.53-336.55 mm) -> 15/32 in(11.91 mm) dia",
    " . bore >13.251 in.(>336.58 mm) ------------->  1/2  in(12.70 mm) dia",
};

// The letters written over the blank that opens each line: the hot letters
// of the table, as on the other lettered screens.
constexpr std::array<std::string_view, 15> kDrainLetters = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                            "I", "J", "K", "L", "M", "N", "O"};

// Hole diameter of a line: none on line 1, then 3/32 in. to 1/2 in. by 1/32 in.
constexpr double drain_line_diameter(int line) { return line <= 1 ? 0.0 : (line + 1) / 32.0; }
static_assert(drain_line_diameter(2) == 0.09375 && drain_line_diameter(15) == 0.5);

std::size_t widest_drain_line() {
    std::size_t w = 0;
    for (std::string_view s : kDrainLines) w = s.size() > w ? s.size() : w;
    return w;
}

// The line chosen last (and with it the diameter), kept while the program runs.
int drain_last_line = 1;

}  // namespace

void manometer_dialog() {
    CalcRecord& r = calc_record;
    if (r.gravity_local == 0.0) r.gravity_local = standard_gravity;
    const int choice = ask_include("INCLUDE MANOMETER FACTOR?");
    if (choice == choice_no) {
        r.use_manometer = 0;
        r.f_manometer = 1.0;
        return;
    }
    if (choice == choice_yes) r.use_manometer = 1;
    if (r.use_manometer != 1) return;

    // A seal temperature never entered starts at 0 degrees of the shown scale.
    if (r.seal_temp == 0.0) r.seal_temp = temp_from_display(0.0);
    Window w;
    window_dn(1, w, 10, 8, 15, 71, settings.attr_menu, true);
    draw_manometer_form(w);
    edit_manometer_form();
    manometer_factor(r);
    // A seal fluid at least as dense as mercury has no factor (the root of a
    // negative number): like a factor of 0 it is shown as 1.0, and the
    // calculation, which computes the factor again, fails on it.
    if (r.f_manometer == 0.0 || !std::isfinite(r.f_manometer)) r.f_manometer = 1.0;
    window_up(w);
}

void water_vapor_dialog() {
    CalcRecord& r = calc_record;
    const int choice = ask_include("INCLUDE WATER VAPOR FACTOR?");
    if (choice == choice_no) r.use_water_vapor = 0;
    if (choice == choice_yes) r.use_water_vapor = 1;
    if (r.use_water_vapor != 1) return;

    const int attr = settings.attr_menu;
    const int sys = current_unit_system();
    const double factor = settings.unit_factor[q_pressure][sys];
    Window w;
    window_dn(1, w, 10, 7, 14, 73, attr, true);
    window_title(1, w, "WATER VAPOR CORRECTION", attr);
    print_at(12, 9, attr, "%s", "ENTER WATER VAPOR PRESSURE @ FLOWING TEMP ->");
    print_at(12, 65, attr, "%s", settings.pressure_abs_label[sys]);
    print_fitted(12, 54, attr, "%8.3f", r.water_vapor_p * factor);
    int key = 0;
    const double start = r.water_vapor_p * factor;
    const double v = edit_number(12, 54, edit_attr(), key, start, "%8.3f", 9999.999, 0.0);
    // The vapour pressure is absolute: no gauge step.  Left as shown, it
    // keeps its exact value.
    if (!number_unchanged(v, start, "%8.3f")) r.water_vapor_p = v / factor;
    window_up(w);
}

double drain_hole_dialog() {
    const int attr = settings.attr_menu;
    Window w;
    window_dn(1, w, 6, 3, 22, 77, attr, true);
    window_title(1, w, "DRAIN/VENT HOLE DIAMETER TABLE", attr);
    for (std::size_t i = 0; i < kDrainLines.size(); ++i)
        print_at(7 + static_cast<int>(i), 5, attr, "%.*s", static_cast<int>(kDrainLines[i].size()), kDrainLines[i].data());
    const int line = list_in_place(drain_last_line, 7, 5, kDrainLetters, attr, settings.attr_menu_hot,
                                   static_cast<int>(widest_drain_line()));
    window_up(w);
    if (line < 1 || line > static_cast<int>(kDrainLines.size())) {
        // Esc changes nothing: the record keeps its own diameter.
        return calc_record.drain_hole_dia;
    }
    drain_last_line = line;
    calc_record.use_drain_vent = line == 1 ? 0 : 1;
    return drain_line_diameter(line);
}
