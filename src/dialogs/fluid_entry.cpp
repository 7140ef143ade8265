/*
 * Edits the fields of the current flow equation one at a time, with the key that ends each edit
 * choosing the next field or the way out. The record is marked changed before the first edit, so
 * even an immediate Esc discards its calculated state.
 */
#include "dialogs/fluid_entry.h"

#include "config/settings.h"
#include "dialogs/fluid_fields.h"
#include "fluids/flow_equations.h"
#include "messages/help_screens.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int light_shade = 0xB0;
// The hint is 19 characters long, so 20 cells cover it.
constexpr int hint_width = 20;

}  // namespace

void fluid_data_input() {
    CalcRecord& r = calc_record;
    mark_record_changed();
    if (is_liquid_equation(r.flow_equation) && r.k_or_fp == 0.0) r.k_or_fp = 1.0;  // Fp defaults to 1
    print_at(25, 1, settings.attr_menu, "<Press F1 for help>");

    const std::vector<FluidFieldSlot> fields = fluid_entry_fields();
    const std::size_t count = fields.size();
    std::size_t i = 0;
    for (bool editing = true; editing;) {
        int key = 0;
        edit_fluid_field(fields[i].row, fields[i].col, fields[i].kind, key);
        switch (key) {
        case key_enter:
            if (i + 1 == count) editing = false;
            else ++i;
            break;
        case key_down: i = (i + 1) % count; break;
        // Adding count first keeps the unsigned index from wrapping below zero: with 8 fields, 0
        // becomes 7.
        case key_up: i = (i + count - 1) % count; break;
        case key_esc: editing = false; break;
        case key_f1: help_fluid(); break;
        default: break;  // any other key stays on the field
        }
    }

    // The hint goes; row 25 is the light-shade line of the frame.
    fill_cells(25, 1, hint_width, light_shade, settings.attr_screen);
}
