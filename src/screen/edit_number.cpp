// The number field editor.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "screen/field_editor.h"
#include "screen/keyboard.h"
#include "screen/number_format.h"
#include "screen/screen.h"

namespace {

constexpr int max_shown = 18;  // characters of the value written into the field

bool number_character(int key) {
    return (key >= '0' && key <= '9') || key == '.' || key == '-' || key == 'e' || key == 'E';
}

// The leading decimal number of the text; 0 when the text does not begin
// with one.  False when the number is too large for a double.
bool leading_number(const char* text, double& value) {
    value = 0.0;
    double v = 0.0;
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), v);
    if (ec == std::errc::result_out_of_range) return false;
    if (ec == std::errc()) value = v;
    return std::isfinite(value);
}

// A small positive real (at most 0.0001) that the fixed format would show as
// zero.  Fields wider than 7 take "%.<width - 7>e" (width - 8 after a negative
// starting value); narrower fields take the largest precision of the
// exponential form that fits, and asterisks when not even "1e-05" fits.
std::string small_value_text(double value, int width, int wide_precision) {
    char buf[64];
    if (width > 7) {
        std::snprintf(buf, sizeof buf, "%.*e", std::max(wide_precision, 0), value);
        return buf;
    }
    for (int precision = std::max(width - 6, 0); precision >= 0; --precision) {
        int n = std::snprintf(buf, sizeof buf, "%.*e", precision, value);
        if (n <= width) return buf;
    }
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

// The smallest magnitude a field takes: the exponential form of the small
// values (d.de-XX) has two exponent digits.
constexpr double smallest_shown = 1e-99;

// A typed number other than 0 that the field can show: its text (in the
// small-value form for the small positive reals) fits the field and does not
// read as 0.  Anything else would be kept while the field showed 0 or
// asterisks.
bool field_shows(const NumberFormat& nf, double v, int width, int wide_precision) {
    if (std::fabs(v) < smallest_shown) return false;
    const std::string text = !nf.integer && v > 0.0 && v <= 0.0001 ? small_value_text(v, width, wide_precision)
                                                                  : format_number(nf, v, false);
    if (width > 0 && static_cast<int>(text.size()) > width) return false;
    return text.find('*') == std::string::npos && !reads_as_zero(text);
}

}  // namespace

const double& edit_number(int row, int col, int attr, int& key, double value, const char* format,
                          double maximum, double minimum) {
    static double result;
    // -0 (a damaged file) starts as 0.
    const double start = (value > maximum || value < minimum || !std::isfinite(value) || value == 0.0) ? 0.0 : value;
    const NumberFormat nf = parse_number_format(format);
    const int width = nf.width;
    const int wide_precision = width - (start < 0.0 ? 8 : 7);

    set_csr_size(11, 12);
    const int field_attr = get_attr(row, col);
    char text[max_shown + 1];
    int span = width;  // cells drawn in the edit colour
    for (;;) {
        std::string shown = format_number(nf, start, true);
        if (shown.size() > max_shown) shown.resize(max_shown);
        std::memset(text, 0, sizeof text);
        std::memcpy(text, shown.data(), shown.size());

        field_editor::Field f;
        f.row = row;
        f.col = col;
        f.attr = attr;
        f.text = text;
        f.cells = std::max(width, static_cast<int>(shown.size()));
        f.width = width;
        f.fill = ' ';
        f.blank_ends_text = true;
        f.accepts = number_character;
        span = std::max(span, f.cells);
        field_editor::draw(f);
        key = field_editor::run(f, false);

        if (key == key_esc) {
            result = start;
            break;
        }
        // 0 is always taken (the callers read it as "keep the old value"),
        // "-0" as 0; another number only within the range and when the field
        // can show it.
        double typed = 0.0;
        if (leading_number(text, typed) &&
            (typed == 0.0 || (typed >= minimum && typed <= maximum && field_shows(nf, typed, width, wide_precision)))) {
            result = typed == 0.0 ? 0.0 : typed;
            break;
        }
        tone(10, 150);
    }

    set_csr_size(11, 12);
    set_csr_size(63, 0);
    fill_cells(row, col, span, ' ', field_attr);
    std::string final_text = !nf.integer && result > 0.0 && result <= 0.0001
                                 ? small_value_text(result, width, wide_precision)
                                 : format_number(nf, result, false);
    put_text(final_text, row, col, field_attr);
    return result;
}

bool number_unchanged(double result, double start, const char* format) {
    if (result == start) return true;
    std::string shown = format_number(parse_number_format(format), start, true);
    if (shown.size() > max_shown) shown.resize(max_shown);
    double as_shown = 0.0;
    return leading_number(shown.c_str(), as_shown) && result == as_shown;
}
