// The Meter/pipe pull-down: the meter selection, the materials, and the
// nominal size, schedule and inside diameter of the pipe.
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/meter_selection.h"
#include "dialogs/pipe_id_dialog.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/materials.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

// The material pick lists, in the order of the material codes 1..16.
constexpr std::array<std::string_view, material_count> material_items = {
    "Carb steel",          "Stn stl 300+",    "sTn stl 400+", "(5 pct) cHr-mo", "hAstelloy b",   "hastElloy c",
    "Inconel x, annl'd",   "steLlite",        "Brass",        "berYllium copper 25",
    "cuproNickel 30%",     "K-monel",         "Nickel",       "Pyrex glass",    "Titanium",      "tAntalum",
};
constexpr int material_list_top = 6;
constexpr int material_list_left = 30;

constexpr int nominal_row = 11, nominal_col = 43;
constexpr int schedule_row = 12, schedule_col = 42;
constexpr int pipe_id_row = 13, pipe_id_col = 41;
constexpr int schedule_width = 7;

// Picks a material; a choice stores its code and marks the record changed,
// and a new code refreshes the long name on the data sheet.  Leaving the list
// without a choice changes nothing and draws nothing.
template <std::size_t N>
void choose_material(std::string_view title, int16_t& code, char (&long_name)[N]) {
    const int choice = picklist(1, material_list_top, material_list_left, material_items, title,
                                settings.attr_menu, settings.attr_menu_hot, true);
    if (choice < 1 || choice > material_count) return;
    const int16_t old = code;
    code = static_cast<int16_t>(choice);
    mark_record_changed();
    if (code != old) material_name(long_name, N, code, 2);
    redraw();
}

// Edits the schedule text in place, upper-cased.  An empty result gives the
// previous text back.  True when a text was entered (not emptied).
bool edit_schedule() {
    CalcRecord& r = calc_record;
    const std::string before(text_of(r.schedule));
    int key = 0;
    edit_text(schedule_row, schedule_col, edit_field_attr(), key, r.schedule, schedule_width);
    std::string typed(text_of(r.schedule));
    for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    set_text(r.schedule, typed.empty() ? before : typed);
    return !typed.empty();
}

// The pipe as it was before an entry: a change of any part marks the record.
struct PipeBefore {
    double nominal = calc_record.nominal_pipe_dia;
    std::string schedule{text_of(calc_record.schedule)};
    double id = calc_record.pipe_id;

    bool changed() const {
        const CalcRecord& r = calc_record;
        return r.nominal_pipe_dia != nominal || text_of(r.schedule) != schedule || r.pipe_id != id;
    }
};

// An accepted size or schedule looks the inside diameter up again, even when
// it is the one the record had: that brings the table's diameter back after
// one was typed.
void look_up_pipe(const PipeBefore& before) {
    lookup_pipe_id(calc_record.nominal_pipe_dia, calc_record.schedule);
    if (before.changed()) mark_record_changed();
}

}  // namespace

void meter_type_command(MenuBar&) {
    select_meter(redraw);
    redraw();
}

void meter_material_command(MenuBar&) {
    choose_material("METER MAT'L", calc_record.meter_mat, calc_record.ds_element_mat);
}

void pipe_material_command(MenuBar&) {
    choose_material("PIPE MAT'L", calc_record.pipe_mat, calc_record.ds_pipe_mat);
}

void nominal_pipe_command(MenuBar&) {
    CalcRecord& r = calc_record;
    const PipeBefore before;
    bool positive = false;
    r.nominal_pipe_dia = edit_positive_quantity(nominal_row, nominal_col, q_pipe, r.nominal_pipe_dia, "%6.1f",
                                                9999.9, 0.0, &positive);
    if (positive) look_up_pipe(before);
    redraw();
}

void schedule_command(MenuBar&) {
    const PipeBefore before;
    if (edit_schedule()) look_up_pipe(before);
    redraw();
}

void pipe_id_command(MenuBar&) {
    CalcRecord& r = calc_record;
    const double v = edit_positive_quantity(pipe_id_row, pipe_id_col, q_pipe, r.pipe_id, "%8.3f", 9999.999, 0.0);
    if (v != r.pipe_id) {
        r.pipe_id = v;
        mark_record_changed();
        edit_schedule();  // the schedule no longer matches the inside diameter
    }
    redraw();
}
