// The geometry of the printed forms, from the margins and the pitch of the
// settings, and the eleven form characters that draw them.
#pragma once

// The paper is 8.25 inches wide; the indent and the inner width are counted
// in characters of the configured pitch.
inline constexpr double paper_width_inches = 8.25;
// The widest inner width the printer setup can give: margins of 0.25 inch at
// 17 characters per inch.  Everything sized by the width works up to it.
inline constexpr int form_width_max = 131;

struct FormGeometry {
    int indent;  // N: blanks before every form line, (left margin - 0.25) x pitch
    int width;   // W: inner width, (8.25 - left margin - right margin) x pitch
};

// Computed anew from the current settings on every call, truncated toward
// zero as the printer counts whole characters (a product that is whole in
// decimal arithmetic, such as (0.35 - 0.25) x 10, is not cut one short by
// binary rounding).  Values no setup can give (a damaged settings file) are
// held within 0 to form_width_max.
FormGeometry form_geometry();

// The form characters in the order of the settings.
enum FormChar : int {
    form_top_left, form_top_middle, form_top_right,
    form_middle_left, form_middle, form_middle_right,
    form_bottom_left, form_bottom_middle, form_bottom_right,
    form_horizontal, form_vertical,
};

// The CP437 code (0-255) of a form character of the settings.
int form_char(FormChar which);
