/*
 * Lets the user edit four percentage uncertainties in a framed form and saves them when the result
 * differs from what was there at entry. One table ties each screen row to a member of
 * UncertaintySettings, so drawing and editing run through the same generic code. Edits go into a
 * local copy, and the key that ends each field's editor decides which field comes next or whether
 * the loop ends.
 */
#include "dialogs/uncertainty_inputs_dialog.h"

#include <array>
#include <cstddef>

#include "config/settings.h"
#include "config/uncertainty_settings.h"
#include "messages/file_errors.h"
#include "messages/help_screens.h"
#include "platform/keys.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

struct Field {
    int row;
    const char* prompt;
    const char* basis;
    // Pointer to member: s.*f.value reaches this row's figure in whatever settings object is at
    // hand.
    double UncertaintySettings::*value;
};

constexpr std::array<Field, 4> fields = {{
    {11, "UNCERTAINTY OF BORE, d ------------------->", "% OF VALUE", &UncertaintySettings::bore_pct},
    {12, "UNCERTAINTY OF PIPE I.D., D -------------->", "% OF VALUE", &UncertaintySettings::pipe_pct},
    {13, "UNCERTAINTY OF DIFFERENTIAL, dP ---------->", "% OF SPAN (dPm)", &UncertaintySettings::dp_span_pct},
    {14, "UNCERTAINTY OF FLOWING DENSITY, Df ------->", "% OF VALUE", &UncertaintySettings::density_pct},
}};
constexpr int prompt_col = 6;
constexpr int value_col = 51;
constexpr int basis_col = 58;
constexpr const char* value_format = "%6.3f";
constexpr int field_count = static_cast<int>(fields.size());

void draw_form(const Window& w, const UncertaintySettings& s) {
    const int attr = settings.attr_menu;
    window_title(1, w, "UNCERTAINTY OF INPUTS", attr);
    for (const Field& f : fields) {
        print_at(f.row, prompt_col, attr, "%s", f.prompt);
        print_fitted(f.row, value_col, attr, value_format, s.*f.value);
        print_at(f.row, basis_col, attr, "%s", f.basis);
    }
    print_at(16, prompt_col, attr, "%s", "Standard uncertainties (k = 1) of the flow-rate budget");
}

}  // namespace

void uncertainty_inputs_dialog() {
    UncertaintySettings s = uncertainty_settings();
    const UncertaintySettings before = s;
    Window w;
    window_dn(1, w, 9, 4, 17, 75, settings.attr_menu, true);
    draw_form(w, s);
    int i = 0;
    for (;;) {
        const Field& f = fields[static_cast<std::size_t>(i)];
        int key = 0;
        const double start = s.*f.value;
        const double v = edit_number(f.row, value_col, reverse_attr(settings.attr_field), key, start, value_format,
                                     largest_uncertainty_pct, 0.0);
        // A field passed over keeps its exact figure, not the rounded one it showed.
        if (!number_unchanged(v, start, value_format)) s.*f.value = v;
        // Replaces the editor's reversed field with the menu colour; done before the key tests so
        // that the row is also restored when the loop ends.
        print_fitted(f.row, value_col, settings.attr_menu, value_format, s.*f.value);
        if (key == key_esc) break;
        if (key == key_f1) help_flow_uncertainty();  // what the figures are; the field again
        if (key == key_enter && i == field_count - 1) break;
        // Adding field_count keeps the index from going negative: Up on field 0 gives (0 + 4 - 1)
        // % 4 = 3, the last field.
        if (key == key_up || key == key_shift_tab)
            i = (i + field_count - 1) % field_count;
        else if (key == key_enter || key == key_down || key == key_tab)
            i = (i + 1) % field_count;
    }
    window_up(w);
    if (s == before) return;
    retry_or_report([&s] { return save_uncertainty_settings(s); });
}
