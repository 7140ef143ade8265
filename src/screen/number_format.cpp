/*
 * Turns numbers into field text through snprintf. An editor-style caller parses a format once into
 * a NumberFormat and passes that to format_number, which rebuilds a conversion from the parts.
 * fitted_number works on the raw format instead and uses reads_as_zero to drop the sign of a
 * rounded zero.
 */
#include "screen/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* flag_chars = "-+ #0";
constexpr const char* integer_conversions = "diouxX";
constexpr const char* real_conversions = "eEfFgG";

// A value in range for the conversion to long: beyond it the integer field
// shows the nearest long.
long to_long(double value) {
    // Converting a NaN or an out-of-range double to long is undefined in C++, so these cases are
    // settled before the cast.
    if (std::isnan(value)) return 0;
    if (value >= 9.0e18) return 9000000000000000000L;
    if (value <= -9.0e18) return -9000000000000000000L;
    return static_cast<long>(value);
}

}  // namespace

// "%-8.2f" gives flags "-", width 8, precision 2 and conversion f. Text around the conversion is
// dropped.
NumberFormat parse_number_format(const char* format) {
    NumberFormat nf;
    const char* p = format != nullptr ? std::strchr(format, '%') : nullptr;
    if (p == nullptr) {
        nf.conversion = 'g';
        return nf;
    }
    ++p;
    while (*p != '\0' && std::strchr(flag_chars, *p) != nullptr) nf.flags.push_back(*p++);
    while (std::isdigit(static_cast<unsigned char>(*p))) nf.width = nf.width * 10 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        // A point without digits means precision 0, as in printf, not the unset -1.
        nf.precision = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) nf.precision = nf.precision * 10 + (*p++ - '0');
    }
    while (*p == 'l' || *p == 'h' || *p == 'L') ++p;
    if (*p != '\0' && std::strchr(integer_conversions, *p) != nullptr) {
        nf.conversion = *p;
        nf.integer = true;
    } else if (*p != '\0' && std::strchr(real_conversions, *p) != nullptr) {
        nf.conversion = *p;
    } else {
        nf.conversion = 'g';
    }
    if (nf.width > 64) nf.width = 64;
    if (nf.precision > 30) nf.precision = 30;
    return nf;
}

std::string format_number(const NumberFormat& nf, double value, bool left_justified) {
    std::string spec = "%" + nf.flags;
    if (left_justified && nf.flags.find('-') == std::string::npos) spec.insert(1, "-");
    if (nf.width > 0) spec += std::to_string(nf.width);
    if (nf.precision >= 0) spec += "." + std::to_string(nf.precision);
    // Parsing skipped the length letters, so the l is put back here to match the long argument.
    if (nf.integer) spec += "l";
    spec += nf.conversion;
    char buf[128];
    int n = nf.integer ? std::snprintf(buf, sizeof buf, spec.c_str(), to_long(value))
                       : std::snprintf(buf, sizeof buf, spec.c_str(), value);
    if (n < 0) return {};
    // snprintf returns the length it wanted, which can exceed the buffer; then only the 127
    // characters stored are taken.
    return std::string(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n) : sizeof buf - 1);
}

bool reads_as_zero(std::string_view text) {
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

std::string fitted_number(const char* format, double value) {
    char sample[128];
    char shown[128];
    // "%6.2f" makes 1.0 six wide, so 12345.678, eight characters long, shows as six asterisks.
    const int width = std::snprintf(sample, sizeof sample, format, 1.0);
    if (width < 0) return {};
    const std::string stars(static_cast<std::size_t>(width), '*');
    if (!std::isfinite(value)) return stars;
    int length = std::snprintf(shown, sizeof shown, format, value);
    // -0.001 under "%6.2f" would read -0.00, so it is formatted again from a plain 0.0.
    if (length >= 0 && reads_as_zero(shown)) length = std::snprintf(shown, sizeof shown, format, 0.0);
    if (length < 0 || length > width) return stars;
    return shown;
}
