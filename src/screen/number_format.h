// The printf conversion of a numeric field's format, taken apart so that the
// field editor can show it left-justified and integer fields get a long.
#pragma once

#include <string>
#include <string_view>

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

// The one way a number is drawn in a field of the screen.  The field is as
// wide as the format makes 1.0; a value that is not finite (inf, nan) or
// whose text is wider than that shows as that many asterisks, and a value
// that reads as zero shows as 0, never "-0".
std::string fitted_number(const char* format, double value);

// True when the digits of a formatted number (before any exponent) are all 0.
bool reads_as_zero(std::string_view text);
