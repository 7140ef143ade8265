#include "shell/command_support.h"

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "shell/main_screen_redraw.h"

void redraw() { redraw_main_screen(); }

int edit_field_attr() { return reverse_attr(settings.attr_field); }

double edit_positive_quantity(int row, int col, int q, double value, const char* format, double maximum,
                              double minimum, bool* positive) {
    int key = 0;
    const double start = to_display(q, value);
    const double shown = edit_number(row, col, edit_field_attr(), key, start, format, maximum, minimum);
    if (positive != nullptr) *positive = key != key_esc && shown > 0.0;
    // Esc or an unchanged entry (the number as the field showed it) keeps the
    // internal value exactly: no round trip through the unit factor and the
    // field's decimals.
    if (!(shown > 0.0) || number_unchanged(shown, start, format)) return value;
    return from_display(q, shown);
}
