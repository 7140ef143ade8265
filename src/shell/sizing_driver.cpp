// The Calculate command.
#include "shell/sizing_driver.h"

#include "config/settings.h"
#include "dialogs/input_highlight.h"
#include "messages/messages.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/main_screen_redraw.h"

namespace {

// The values at fault in the alert colour on the main screen, then the messages.
void highlight_and_show(const std::vector<InputField>& fields, const CalcMessages& messages) {
    for (InputField field : fields) highlight_input(field);
    show_calc_messages(messages);
}

}  // namespace

CalcContext current_calc_context() { return {text_of(settings.user_name), prev_meter_type}; }

CalcOutcome calculate_current_tag() {
    CalcOutcome outcome = calculate(calc_record, current_calc_context());
    if (outcome.solution != Solution::refused) {
        // The tag is a new calculation, saved or not, printed or not.
        mark_record_unsaved();
        calc_since_print = 1;
    }
    return outcome;
}

void run_calculation() {
    const CalcOutcome outcome = calculate_current_tag();
    highlight_and_show(outcome.fields, outcome.messages);
    // The highlighted values of a refused record stay on the screen.
    if (outcome.solution != Solution::refused) redraw_main_screen();
}
