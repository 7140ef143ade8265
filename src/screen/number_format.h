// The printf conversion of a numeric field's format, taken apart so that the
// field editor can show it left-justified and integer fields get a long.
#pragma once

#include <string>

struct NumberFormat {
    std::string flags;   // "-", "+", " ", "#", "0" as written
    int width = 0;       // the number between "%" and "." (or the conversion letter)
    int precision = -1;  // -1 when none is written
    char conversion = 'f';
    bool integer = false;  // d, i, o, u, x: the value is shown as a long integer
};

// The first conversion of the format; a format without one is taken as "%g".
NumberFormat parse_number_format(const char* format);

// The value in the conversion, left-justified when asked.
std::string format_number(const NumberFormat& nf, double value, bool left_justified);
