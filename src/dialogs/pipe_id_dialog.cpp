// The pipe I.D. dialog for a size and schedule that the pipe table does not hold.
#include "dialogs/pipe_id_dialog.h"

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "sizing/pipe_table.h"

namespace {

// The WARNING! dialog for a pair that is not in the table: the inside
// diameter in the pipe dimension unit; it cannot be left with 0.
void ask_pipe_id(double old_id) {
    const double factor = to_display(q_pipe, 1.0);
    const int alert = settings.attr_alert;
    tone(10, 250);
    Window w;
    window_dn(2, w, 10, 17, 18, 64, alert, true);
    print_centered(11, alert, "WARNING!");
    print_centered(12, alert, "--------");
    print_at(13, 19, alert, "The given outlet pipe  diameter and schedule");
    print_at(14, 19, alert, "is not standard.  Please enter the pipe I.D.");
    print_at(15, 19, alert, "below.");
    print_at(17, 19, alert, "ENTER PIPE I.D. ->");
    print_at(17, 54, alert, "%s", unit_label(q_pipe).c_str());
    const int edit_attr = reverse_attr(settings.attr_screen);
    bool entered = false;
    while (calc_record.pipe_id == 0.0 || !entered) {
        int key = 0;
        double v = edit_number(17, 43, edit_attr, key, old_id * factor, "%8.3f", 9999.999, 0.0);
        calc_record.pipe_id = factor != 0.0 ? v / factor : 0.0;
        entered = true;
    }
    window_up(w);
}

}  // namespace

double lookup_pipe_id(double nominal, char (&schedule)[8]) {
    CalcRecord& r = calc_record;
    if (auto id = standard_pipe_id(nominal, schedule)) {
        r.pipe_id = *id;
        return r.pipe_id;
    }
    ask_pipe_id(r.pipe_id);
    int key = 0;
    edit_text(12, 42, reverse_attr(settings.attr_screen), key, schedule, 7);
    return r.pipe_id;
}
