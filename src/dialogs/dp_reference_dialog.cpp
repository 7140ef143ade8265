#include "dialogs/dp_reference_dialog.h"

#include <array>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "numeric/rounding.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "screen/keyboard.h"
#include "screen/menus.h"
#include "screen/screen.h"

namespace {

constexpr std::array<std::string_view, 5> dp_ref_items = {
    "A. 68 degf(20 degc) - asme/iso/miller",
    "B. 60 degf(15.56 degc) - ansi/api/spinks",
    "C. 32 degf(0 degc)",
    "D. enter reference temperature",
    "E. cancel",
};
// Rankine of choices A, B and C.
constexpr std::array<double, 3> dp_ref_rankine = {527.67, 519.67, 491.67};
constexpr int choice_enter = 4;

}  // namespace

double dp_ref_from_normal_scale(double t, bool celsius) {
    const double rankine = celsius ? 1.8 * t + 32.0 + 459.67 : t + 459.67;
    // The solvers compare the reference temperature exactly with 527.67 and
    // 519.67; without rounding 20 deg C would be 527.6700000000001.
    return round_to(rankine, 2);
}

void dp_ref_temp_dialog() {
    CalcRecord& r = calc_record;
    const int choice = picklist(1, 9, 20, dp_ref_items, "D/P REFERENCE TEMPERATURE", settings.attr_menu,
                                settings.attr_menu_hot, true);
    if (choice >= 1 && choice <= static_cast<int>(dp_ref_rankine.size())) {
        r.dp_ref_temp = dp_ref_rankine[static_cast<std::size_t>(choice - 1)];
    } else if (choice == choice_enter) {
        int key = 0;
        const double start = temp_to_normal_scale(r.dp_ref_temp);
        const double t = edit_number(23, 41, reverse_attr(settings.attr_field), key, start, "%4.1f", 99.9, 0.0);
        if (key == key_esc) return;  // Esc in the field cancels like "E. cancel"
        // The temperature as the field showed it keeps its exact value (15.56
        // deg C is shown as 15.6).
        if (!number_unchanged(t, start, "%4.1f"))
            r.dp_ref_temp = dp_ref_from_normal_scale(t, settings.temp_metric[current_unit_system()] != 0);
    } else {
        return;  // E, Esc or no choice: unchanged
    }
    update_dp_ref_factor();
    mark_record_changed();
}
