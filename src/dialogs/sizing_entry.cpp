// The sizing data entry on the main calculation screen.
#include "dialogs/sizing_entry.h"

#include <array>
#include <cstddef>

#include "config/settings.h"
#include "config/units.h"
#include "messages/help_screens.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

enum class Kind { flow, dp, bore };

// Format, largest value (internal units) and unit quantity of a kind of value.
struct KindSpec {
    const char* format;
    double maximum;
};
constexpr KindSpec kind_spec(Kind k) {
    switch (k) {
    case Kind::flow: return {"%11.1f", 999999999.9};
    case Kind::dp: return {"%10.4f", 99999.9999};
    case Kind::bore: return {"%9.4f", 9999.9999};
    }
    return {"%9.4f", 0.0};
}

struct Field {
    double CalcRecord::*value = nullptr;  // nullptr: this index holds no field
    Kind kind = Kind::flow;
    int row = 0;
    int col = 0;
};

struct Layout {
    std::array<Field, 3> fields;
    int last;  // the last index of the entry
};

constexpr Field max_flow{&CalcRecord::flow_max, Kind::flow, 16, 10};
constexpr Field norm_flow{&CalcRecord::flow_norm, Kind::flow, 17, 10};
constexpr Field none{};

// By calc_type: bore, flow, dP, bore and flow for critical drop.
constexpr std::array<Layout, 5> layouts = {{
    {{max_flow, norm_flow, Field{&CalcRecord::dp_max, Kind::dp, 18, 11}}, 2},
    {{Field{&CalcRecord::bore, Kind::bore, 16, 12}, Field{&CalcRecord::dp_max, Kind::dp, 17, 11},
      Field{&CalcRecord::dp_norm, Kind::dp, 18, 11}},
     2},
    {{max_flow, norm_flow, Field{&CalcRecord::bore, Kind::bore, 18, 12}}, 2},
    {{max_flow, none, none}, 1},
    {{Field{&CalcRecord::bore, Kind::bore, 16, 12}, none, none}, 1},
}};

constexpr int hint_length = 20;

int quantity_of(Kind k) {
    switch (k) {
    case Kind::flow: return flow_category(calc_record.flow_equation);
    case Kind::dp: return q_dp;
    case Kind::bore: return q_bore;
    }
    return q_bore;
}

// Edits one field in the current units; returns the key that ended it.
int edit_field(const Field& f) {
    const int q = quantity_of(f.kind);
    const KindSpec spec = kind_spec(f.kind);
    double& value = calc_record.*f.value;
    int key = 0;
    const double shown = edit_number(f.row, f.col, reverse_attr(settings.attr_field), key, to_display(q, value),
                                     spec.format, to_display(q, spec.maximum), 0.0);
    // Esc hands back the starting value: the stored one stays exact.
    if (key != key_esc) value = from_display(q, shown);
    return key;
}

}  // namespace

void enter_sizing_data() {
    mark_record_changed();
    print_at(25, 1, settings.attr_menu, "<Press F1 for help>");

    // A calculation type outside the table has nothing to enter.
    const int type = calc_record.calc_type;
    if (type >= 0 && type < static_cast<int>(layouts.size())) {
        const Layout& layout = layouts[static_cast<std::size_t>(type)];
        int i = 0;
        int key = 0;
        for (;;) {
            const Field& f = layout.fields[static_cast<std::size_t>(i)];
            if (f.value != nullptr) key = edit_field(f);
            if (key == key_esc) break;
            if (key == key_enter) {
                if (i == layout.last) break;
                ++i;
            } else if (key == key_f1) {
                help_sizing();
            } else if (key == key_up) {
                i = i == 0 ? layout.last : i - 1;
            } else if (key == key_down) {
                i = i == layout.last ? 0 : i + 1;
            }
        }
    }

    fill_cells(25, 1, hint_length, 0xB0, settings.attr_screen);
}
