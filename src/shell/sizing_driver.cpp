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

namespace {

// The solution after a passed input check: the record marked changed, the
// solver of calc_type, ERROR #1 on failure, the quadrant radius.
int solve_checked_record() {
    mark_record_changed();
    const Solution solution = solve_calculation(1);
    // The one place a failed solution is reported.
    if (solution == Solution::failed) show_error(1);
    // A solution that failed part-way may leave an intermediate that is not
    // a number (a choked meter's Ftp for a beta far above 1); no such value
    // stays in the record or reaches the screen.
    clear_non_finite_reals(calc_record);
    calc_since_print = 1;
    update_quadrant_radius();
    return solution == Solution::solved ? 1 : 0;
}

}  // namespace

void run_calculation() {
    if (accept_inputs() == 0) return;  // the highlighted values stay on the screen
    solve_checked_record();
    redraw_main_screen();
}

int calculate_record() {
    const InputCheck check = validate_inputs();
    if (!check.passed()) {
        show_error(check.error);
        return 0;
    }
    return solve_checked_record();
}
