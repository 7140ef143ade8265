// The lines of the form characters.  Each draws lines from the middle of its
// cell to some of the cell's edges, its stems: the page layout closes and
// opens boxes with tees where the line above or below goes on into the rule,
// whatever characters the settings give the form, and the PDF draws the
// single-line box characters of code page 437 as real lines.
#pragma once

#include <array>
#include <cstddef>

#include "reports/form_geometry.h"

enum Stem : unsigned char { stem_up = 1, stem_down = 2, stem_left = 4, stem_right = 8 };

// The stems of each form character, in the order of FormChar.
inline constexpr std::array<unsigned char, 11> form_char_stems = {
    stem_down | stem_right,                          // top left
    stem_down | stem_left | stem_right,              // top middle
    stem_down | stem_left,                           // top right
    stem_up | stem_down | stem_right,                // middle left
    stem_up | stem_down | stem_left | stem_right,    // middle
    stem_up | stem_down | stem_left,                 // middle right
    stem_up | stem_right,                            // bottom left
    stem_up | stem_left | stem_right,                // bottom middle
    stem_up | stem_left,                             // bottom right
    stem_left | stem_right,                          // horizontal
    stem_up | stem_down,                             // vertical
};

// The single-line box characters of code page 437 (the settings' default
// form characters) by the form character each one draws.
struct BoxCharacter {
    unsigned char code;
    FormChar role;
};
inline constexpr BoxCharacter single_line_box[] = {
    {0xDA, form_top_left},    {0xC2, form_top_middle},    {0xBF, form_top_right},
    {0xC3, form_middle_left}, {0xC5, form_middle},        {0xB4, form_middle_right},
    {0xC0, form_bottom_left}, {0xC1, form_bottom_middle}, {0xD9, form_bottom_right},
    {0xC4, form_horizontal},  {0xB3, form_vertical},
};

// The vertical bar that some labels carry whatever the form characters are.
inline constexpr unsigned char label_vertical = 0xB3;

// The stems of every code page 437 byte drawn as lines; 0 for the others.
inline constexpr std::array<unsigned char, 256> single_line_stems = [] {
    std::array<unsigned char, 256> t{};
    for (const BoxCharacter& b : single_line_box) t[b.code] = form_char_stems[static_cast<std::size_t>(b.role)];
    return t;
}();
