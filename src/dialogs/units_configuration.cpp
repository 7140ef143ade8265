/*
 * Runs a full-screen menu for choosing the unit system and, within the current system, the units,
 * conversion factors and labels. The table kLines drives both halves of the work: draw_values
 * prints the present setting beside each line, and the main loop sends the chosen line to a pick
 * list, a toggle or the configuration writer. Choices go straight into the global settings, so the
 * next redraw shows them and leaving the screen does not undo them. Factors, labels and the
 * gauge/absolute flags are stored per unit system, which is why the handlers ask for the current
 * system first.
 */
#include "dialogs/units_configuration.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "config/unit_choices.h"
#include "config/units.h"
#include "dialogs/configuration_files.h"
#include "platform/platform.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/number_format.h"
#include "screen/screen.h"

namespace {

constexpr int kTop = 3, kLeft = 5, kBottom = 22, kRight = 75;
// The 18 lines take rows 4 to 21, just inside the frame at rows 3 and 22; another line needs a
// taller window.
constexpr int kFirstRow = 4;
// A factor is 16 characters wide, so it fills columns 49 to 64, and one blank brings the label to
// column 66.
constexpr int kLetterCol = 7, kTextCol = 10, kChoiceCol = 38, kFactorCol = 49, kLabelCol = 66;
// The selection bar spans the inside of the frame.
constexpr int kBarWidth = kRight - kLeft - 1 - 2;
constexpr double kCustomMin = custom_factor_min;
constexpr double kCustomMax = custom_factor_max;

// Where the unit pick lists and the time-base list open.
constexpr int kListStyle = 1, kListTop = 5, kListLeft = 22;
constexpr int kTimeTop = 8, kTimeLeft = 30;

// The d/p line has its own kind because its list has two levels and a reference factor must be
// updated afterwards.
enum class Line { system, factor, pressure_system, pressure_units, temp_system, temp_units, dp, save, exit };

struct ScreenLine {
    std::string_view text;
    Line kind;
    // -1 where the line has no quantity; such a value must not be used to index unit_factor.
    int q;  // quantity of a factor line
};

// The position in this table is also the screen row and the menu letter, so kLetters must have as
// many entries, in step with it.
constexpr std::array<ScreenLine, 18> kLines = {{
    {"current unit system:", Line::system, -1},
    {"gas vol flow @ base cond:   1 scfh   =", Line::factor, q_gas_vol_base},
    {"gas vol flow @ flow cond:   1 ft3/h  =", Line::factor, q_gas_vol_flow},
    {"vapor mass flow units:      1 lb/h   =", Line::factor, q_vapor_mass},
    {"liq vol flow @ base cond:   1 USBL/D =", Line::factor, q_liq_vol_base},
    {"liq vol flow @ flow cond:   1 USgpm  =", Line::factor, q_liq_vol_flow},
    {"liq mass flow units:        1 lb/h   =", Line::factor, q_liq_mass},
    {"pressure system:", Line::pressure_system, -1},
    {"pressure units:             1 psi", Line::pressure_units, q_pressure},
    {"temperature system:", Line::temp_system, -1},
    {"temperature units:", Line::temp_units, -1},
    {"d/p units:                  1 in. wc =", Line::dp, q_dp},
    {"density units:              1 lb/ft3 =", Line::factor, q_density},
    {"absolute viscosity units:   1 cP     =", Line::factor, q_viscosity},
    {"pipe dimension units:       1 in.    =", Line::factor, q_pipe},
    {"bore dimension units:       1 in.    =", Line::factor, q_bore},
    {"save units configuration", Line::save, -1},
    {"exit units configuration", Line::exit, -1},
}};

constexpr std::array<std::string_view, 18> kLetters = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "I.",
                                                       "J.", "K.", "L.", "M.", "N.", "O.", "P.", "Q.", "R."};

int row_of(int index) { return kFirstRow + index; }

int menu_attr() { return settings.attr_menu; }
int edit_attr() { return reverse_attr(settings.attr_menu); }

// "%16.8f", or an exponent form for a factor too large for the field.
std::string factor_text(double f) {
    // A leading '*' marks a number that did not fit. Eight decimals and the point leave seven
    // digits in 16 characters, so 12345678 needs 17 and is shown as 1.23456780e+07 instead. A
    // value that is not finite keeps the first result, as an exponent would not help it.
    const std::string fixed = fitted_number("%16.8f", f);
    return fixed.front() != '*' || !std::isfinite(f) ? fixed : fitted_number("%16.8e", f);
}

void draw_factor(int row, int q) {
    const int sys = current_unit_system();
    // The width only pads: labels shorter than it are filled with blanks, longer ones are printed
    // whole.
    const int width = unit_label_max(q) < 6 ? unit_label_max(q) : 6;
    print_at(row, kFactorCol, menu_attr(), "%s %-*s", factor_text(settings.unit_factor[q][sys]).c_str(), width,
             unit_label(q).c_str());
}

// A string_view need not end in a zero byte, which %s relies on; the copy does, and it lives until
// the print call is over.
std::string text_string(std::string_view t) { return std::string(t); }

// Redraws every value, not just the one last changed, since switching the unit system can change
// them all.
void draw_values() {
    const int sys = current_unit_system();
    const int attr = menu_attr();
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const int row = row_of(static_cast<int>(i));
        const ScreenLine& line = kLines[i];
        switch (line.kind) {
        case Line::system:
            print_at(row, kChoiceCol, attr, "%-13s", text_string(text_of(settings.system_name[sys])).c_str());
            break;
        case Line::factor:
        case Line::dp:
            // Nine cells from column 66 reach column 74, the last one inside the frame, and wipe
            // the tail of a longer earlier label.
            fill_cells(row, kLabelCol, 9, ' ', attr);
            draw_factor(row, line.q);
            break;
        case Line::pressure_system:
            fill_cells(row, 41, 10, ' ', attr);
            print_at(row, kChoiceCol, attr, "%-8s",
                     text_string(text_of(settings.pressure_system_name[settings.pressure_absolute[sys] ? 1 : 0]))
                         .c_str());
            break;
        case Line::pressure_units:
            fill_cells(row, kLabelCol, 9, ' ', attr);
            // The line's fixed text ends with "psi" in column 42, so the letter at column 43
            // completes it to "psia" or "psig", and the factor still lands in column 49 like the
            // others.
            print_at(row, 43, attr, "%c   = %s %-8s", settings.pressure_absolute[sys] ? 'a' : 'g',
                     factor_text(settings.unit_factor[q_pressure][sys]).c_str(), unit_label(q_pressure).c_str());
            break;
        case Line::temp_system:
            fill_cells(row, 41, 10, ' ', attr);
            print_at(row, kChoiceCol, attr, "%-6s",
                     text_string(text_of(settings.temp_system_name[settings.temp_absolute[sys] ? 1 : 0])).c_str());
            break;
        case Line::temp_units:
            print_at(row, kChoiceCol, attr, "%-6s", temp_label());
            break;
        case Line::save:
        case Line::exit:
            break;
        }
    }
}

void toggle(int16_t& flag) { flag = flag ? 0 : 1; }

std::vector<std::string_view> item_texts(std::span<const UnitChoice> choices) {
    std::vector<std::string_view> items;
    for (const auto& c : choices) items.push_back(c.item);
    return items;
}

// The result counts from 1; callers must check it against the list's size before using n - 1 as an
// index.
int pick(const UnitChoiceList& list) {
    const auto items = item_texts(list.choices);
    return picklist(kListStyle, kListTop, kListLeft, items, list.title, settings.attr_menu, settings.attr_menu_hot,
                    true);
}

// The time factor and suffix letter of the TIME BASE list (Esc: hours).
TimeBaseChoice pick_time_base() {
    std::array<std::string_view, time_base_choices.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = time_base_choices[i].item;
    const int n = picklist(kListStyle, kTimeTop, kTimeLeft, items, "TIME BASE", settings.attr_menu,
                           settings.attr_menu_hot, true);
    // A cancelled list still gives a time base, so the unit picked just before is applied rather
    // than dropped.
    if (n < 1 || n > static_cast<int>(time_base_choices.size())) return time_base_choices[2];
    return time_base_choices[static_cast<std::size_t>(n - 1)];
}

// Custom units: the factor edited in place, then (unless Esc) the label.
// Returns true when the label was edited too.
bool enter_custom_units(int q, int row) {
    const int sys = current_unit_system();
    // A reference into settings: assigning to it below changes the stored factor at once.
    double& factor = settings.unit_factor[q][sys];
    int key = 0;
    const double entered = edit_number(row, kFactorCol, edit_attr(), key, factor, "%16.8f", kCustomMax, kCustomMin);
    // The editor accepts 0 (and returns 0 on Esc when the old factor lay
    // outside the range); a factor outside the range would break the
    // conversions, so only an accepted one is stored.
    if (entered >= kCustomMin && entered <= kCustomMax) factor = entered;
    if (key == key_esc) return false;
    // Pressure has a separate label for absolute mode; the one now in use is loaded, edited and
    // stored, and the other is left alone.
    const bool absolute = q == q_pressure && settings.pressure_absolute[sys];
    // The limit passed to edit_text has to leave room for the terminating zero in these 11
    // characters.
    char label[11] = {};
    set_text(label, absolute ? text_of(settings.pressure_abs_label[sys]) : text_of(settings.unit_label[q][sys]));
    key = 0;
    edit_text(row, kLabelCol, edit_attr(), key, label, unit_label_max(q));
    if (absolute)
        set_pressure_abs_label(sys, text_of(label));
    else
        set_unit_label(q, sys, text_of(label));
    // key is not tested after the label editor, so Esc there also ends in true.
    return true;
}

// Stores a listed unit for the current system. Without a time base the label and factor are taken
// as they are; otherwise the user is asked for one, its suffix is appended to the label and its
// factor is combined with the unit's.
void apply_unit(int q, const UnitChoice& c) {
    const int sys = current_unit_system();
    const TimeBase base = time_base_of(q);
    if (base == TimeBase::none) {
        set_unit_label(q, sys, c.label);
        settings.unit_factor[q][sys] = c.factor;
    } else {
        const TimeBaseChoice t = pick_time_base();
        set_unit_label(q, sys, std::string(c.label) + t.suffix);
        settings.unit_factor[q][sys] = combine_time_base(base, c.factor, t.factor);
    }
    // Set in gauge mode too, so that a later switch to absolute finds the label of the same unit.
    if (q == q_pressure) set_pressure_abs_label(sys, c.abs_label);
    // A negative dp_kind means the choice has no d/p kind, and the recorded one stays.
    if (c.dp_kind >= 0) settings.dp_unit_kind = static_cast<int16_t>(c.dp_kind);
}

// The pick list of quantity q shown from the screen line at row.
void choose_unit(int q, int row) {
    const UnitChoiceList list = unit_choices(q);
    const int n = pick(list);
    // No valid pick leaves label and factor untouched.
    if (n < 1 || n > static_cast<int>(list.choices.size())) return;
    const UnitChoice& c = list.choices[static_cast<std::size_t>(n - 1)];
    if (c.kind == ChoiceKind::unit) apply_unit(q, c);
    if (c.kind == ChoiceKind::custom) enter_custom_units(q, row);
}

// The two-level d/p list; the reference factor follows every use.
void choose_dp_unit(int row) {
    UnitChoiceList list = english_dp_choices();
    int n = pick(list);
    if (n >= 1 && n <= static_cast<int>(list.choices.size()) &&
        list.choices[static_cast<std::size_t>(n - 1)].kind == ChoiceKind::other) {
        // From here list and n both belong to the second level, so the range check below fits
        // either list; cancelling the second one applies nothing.
        list = other_dp_choices();
        n = pick(list);
    }
    if (n >= 1 && n <= static_cast<int>(list.choices.size())) {
        const UnitChoice& c = list.choices[static_cast<std::size_t>(n - 1)];
        if (c.kind == ChoiceKind::unit) apply_unit(q_dp, c);
        // apply_unit records the d/p kind itself, but custom units bypass it. Esc at the factor
        // returns false and leaves the kind as it was.
        if (c.kind == ChoiceKind::custom && enter_custom_units(q_dp, row))
            settings.dp_unit_kind = static_cast<int16_t>(c.dp_kind);
    }
    update_dp_ref_factor();
}

}  // namespace

void units_configuration() {
    // Called on entry, so the record counts as changed even if the user leaves without altering a
    // unit.
    mark_record_changed();
    // A copy of the whole screen, needed because the background fill below overwrites more than
    // the window covers.
    const VideoMemory saved_screen = video;
    bkg_screen("\xB0", settings.bkg_color, 1);
    Window w;
    window_dn(1, w, kTop, kLeft, kBottom, kRight, settings.attr_menu, true);
    window_title(1, w, "UNITS CONFIGURATION", settings.attr_menu);
    for (std::size_t i = 0; i < kLines.size(); ++i)
        put_text(kLines[i].text, row_of(static_cast<int>(i)), kTextCol, settings.attr_menu);

    int last = 1;
    for (;;) {
        draw_values();
        const int n = list_in_place(last, kFirstRow, kLetterCol, kLetters, settings.attr_menu, settings.attr_menu_hot,
                                    kBarWidth);
        if (n < 1 || n > static_cast<int>(kLines.size())) break;  // Esc or a key the menu does not use
        // Keeps the selection bar on the line just used when the menu comes back.
        last = n;
        const auto index = static_cast<std::size_t>(n - 1);
        const ScreenLine& line = kLines[index];
        const int row = row_of(static_cast<int>(index));
        // Read again on each pass, as the first menu line may have switched the system.
        const int sys = current_unit_system();
        // Tested ahead of the switch, where a break would leave only the switch and not the loop.
        if (line.kind == Line::exit) break;
        switch (line.kind) {
        case Line::system:
            // Steps through the systems in a circle: after index unit_systems - 1 comes 0.
            settings.unit_system = static_cast<int16_t>((sys + 1) % unit_systems);
            break;
        case Line::factor:
        case Line::pressure_units:
            choose_unit(line.q, row);
            break;
        case Line::dp:
            choose_dp_unit(row);
            break;
        case Line::pressure_system:
            toggle(settings.pressure_absolute[sys]);
            break;
        case Line::temp_system:
            toggle(settings.temp_absolute[sys]);
            break;
        case Line::temp_units:
            toggle(settings.temp_metric[sys]);
            break;
        case Line::save:
            // Writing does not end the loop; the menu stays open for further changes.
            write_configuration();
            break;
        case Line::exit:
            break;
        }
    }
    window_up(w);
    // Comes after window_up so that the saved picture has the last word on what is shown.
    video = saved_screen;
}
