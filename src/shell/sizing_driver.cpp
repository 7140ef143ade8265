// The Calculate command.
#include "shell/sizing_driver.h"

#include "dialogs/input_highlight.h"
#include "messages/messages.h"
#include "record/calc_record.h"
#include "shell/main_screen_redraw.h"
#include "sizing/calculation.h"
#include "sizing/input_validation.h"

int accept_inputs() {
    const InputCheck check = validate_inputs();
    if (check.passed()) return 1;
    for (InputField field : check.fields) highlight_input(field);
    show_error(check.error);
    return 0;
}

void run_calculation() {
    if (accept_inputs() == 0) return;  // the highlighted values stay on the screen
    mark_record_changed();
    // The one place a failed solution is reported.
    if (solve_calculation(1) == Solution::failed) show_error(1);
    calc_since_print = 1;
    update_quadrant_radius();
    redraw_main_screen();
}
