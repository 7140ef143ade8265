/*
 * Turns the margins and pitch of the settings into whole character counts, and hands out the
 * configured drawing characters.
 */
#include "reports/form_geometry.h"

#include "config/settings.h"

namespace {

// Rounding noise of the binary margins, far below a character.
constexpr double whole_tolerance = 1e-9;

int whole_characters(double inches, double per_inch) {
    const double characters = inches * per_inch + whole_tolerance;
    if (!(characters > 0.0)) return 0;  // also NaN
    // Tested before the cast, since converting a double beyond the range of int is undefined.
    if (characters >= form_width_max) return form_width_max;
    return static_cast<int>(characters);
}

}  // namespace

FormGeometry form_geometry() {
    const double pitch = settings.chars_per_inch;
    return {whole_characters(settings.left_margin - 0.25, pitch),
            whole_characters(paper_width_inches - settings.left_margin - settings.right_margin, pitch)};
}

// Through unsigned char, so codes above 127 do not turn negative.
int form_char(FormChar which) { return static_cast<unsigned char>(settings.form_chars[which]); }
