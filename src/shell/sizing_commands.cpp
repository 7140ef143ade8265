// The Sizing pull-down: the sizing data entry and the calculation types.
#include "dialogs/sizing_entry.h"
#include "record/calculation_record.h"
#include "shell/command_support.h"
#include "shell/commands.h"

namespace {

// The redraw comes last, so it runs with the new type and the changed mark already set; choosing
// the current type again still marks the record.
void choose_calc_type(CalcType type) {
    calc_record.calc_type = type;
    mark_record_changed();
    redraw();
}

}  // namespace

// Redraws however the entry ended; unlike choose_calc_type, it does not itself mark the record
// changed.
void input_sizing_data_command(MenuBar&) {
    enter_sizing_data();
    redraw();
}

void bore_calc_command(MenuBar&) { choose_calc_type(calc_bore); }
void flow_calc_command(MenuBar&) { choose_calc_type(calc_flow); }
void dp_calc_command(MenuBar&) { choose_calc_type(calc_dp); }
void crit_bore_calc_command(MenuBar&) { choose_calc_type(calc_crit_bore); }
void crit_flow_calc_command(MenuBar&) { choose_calc_type(calc_crit_flow); }
