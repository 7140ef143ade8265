// The CALCULATION MENU of the File pull-down.
#include <array>

#include "dialogs/calc_file_dialogs.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/command_support.h"
#include "shell/file_commands.h"
#include "shell/today.h"
#include "dialogs/pipe_id_dialog.h"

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

void save_calculation_command(MenuBar&) {
    // Only the " SAVED " indicator changes; the values stay as shown.
    if (save_calculation_file() == 1) redraw();
}

void retrieve_calculation_command(MenuBar&) {
    if (open_calculation_file() == 1) redraw();
}

void delete_calculation_command(MenuBar&) { delete_calculation_file(); }

void new_calculation_command(MenuBar&) {
    if (saved_flag == 0 && record_has_entries() && !confirm_discard_unsaved()) return;
    load_new_record();
    last_flow_equation = calc_record.flow_equation;
    prev_meter_type = 0;
    saved_flag = calc_since_print = fluid_since_print = 0;
    last_calc_file_name.clear();
    redraw();
}
