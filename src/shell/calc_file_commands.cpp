// The CALCULATION MENU of the File pull-down, and the question an unsaved
// tag raises before it is dropped.
#include <array>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "dialogs/calc_file_dialogs.h"
#include "dialogs/pipe_id_dialog.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/screen.h"
#include "shell/command_support.h"
#include "shell/file_commands.h"
#include "shell/today.h"

namespace {

// The record as start-up makes it: both stored blocks cleared, today's
// date, the new-record defaults and the default pipe's inside diameter.
void load_new_record() {
    static constexpr std::array<uint8_t, calc_file_size> cleared{};
    decode_block_a(calc_record, cleared.data());
    decode_block_b(calc_record, cleared.data() + block_a_size);
    set_record_date_today();
    record_new_defaults();
    lookup_pipe_id(calc_record.nominal_pipe_dia, calc_record.schedule);
}

// The window over the exit box that names an unsaved tag.
constexpr int discard_top = 7, discard_left = 18, discard_right = 62;
constexpr int discard_frame = 4;        // double vertical lines, as the messages
constexpr int discard_title_style = 6;  // centred in the top line, no tees

// Clears what the main screen fills in from the inputs each time it draws.
void clear_derived(CalcRecord& r) {
    set_text(r.meter_desc, "");
    set_text(r.tap_desc, "");
    set_text(r.calc_date, "");
    r.beta_calc_pct = 0.0;
}

}  // namespace

bool record_has_entries() {
    CalcRecord current = calc_record;
    const int16_t saved = saved_flag;
    load_new_record();
    CalcRecord fresh = calc_record;
    calc_record = current;
    saved_flag = saved;
    clear_derived(current);
    clear_derived(fresh);
    return encode_calc_file(current) != encode_calc_file(fresh);
}

bool tag_unsaved() { return saved_flag == 0 && record_has_entries(); }

int ask_naming_unsaved_tag(const std::function<int()>& ask) {
    const std::string_view tag = text_of(calc_record.tag);
    const std::string line = tag.find_first_not_of(' ') == std::string_view::npos
                                 ? "The tag on the screen has not been saved!"
                                 : "Tag " + std::string(tag) + " has not been saved!";
    Window w;
    window_dn(discard_frame, w, discard_top, discard_left, discard_top + 2, discard_right, settings.attr_alert, true);
    window_title(discard_title_style, w, discard_unsaved_question, settings.attr_alert);
    print_centered(discard_top + 1, settings.attr_alert, "%s", line.c_str());
    const int answer = ask();
    window_up(w);
    return answer;
}

void save_calculation_command(MenuBar&) {
    // Only the " SAVED " indicator changes; the values stay as shown.
    if (save_calculation_file() == 1) redraw();
}

void retrieve_calculation_command(MenuBar&) {
    if (open_calculation_file() == 1) redraw();
}

void delete_calculation_command(MenuBar&) { delete_calculation_file(); }

void new_calculation_command(MenuBar&) {
    if (tag_unsaved() && !confirm_discard_unsaved()) return;
    load_new_record();
    last_flow_equation = calc_record.flow_equation;
    prev_meter_type = 0;
    saved_flag = calc_since_print = fluid_since_print = 0;
    last_calc_file_name.clear();
    redraw();
}
