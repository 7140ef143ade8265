#include "reports/print_primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <string_view>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/fixed_text.h"
#include "screen/number_format.h"

namespace {

// Printer strings of the settings, in their stored order.
enum PrinterString : int {
    // The values index settings.printer_string directly, so inserting or reordering a name changes
    // which string is sent.
    printer_initialize, printer_reset, printer_font, printer_top_margin,
    printer_page_length, printer_lines_per_inch, printer_pitch,
};

// The initialisation sequence, in the order the printer takes it.
constexpr std::array<PrinterString, 6> init_sequence = {
    printer_initialize, printer_font, printer_page_length, printer_top_margin, printer_lines_per_inch, printer_pitch,
};

constexpr int carriage_return = 13;
constexpr int line_feed = 10;
constexpr int err_margins_too_narrow = 10;

// The formatted text of a field or centred line: at most 255 characters.
constexpr std::size_t line_text_max = 255;

// One conversion of a line's format with its value, as printf writes it;
// a real through the one number formatter of the screens, so a value that
// is not finite never shows as "inf" or "nan" and one wider than its field
// shows as the field's asterisks rather than pushing the line past the
// margins.
template <typename T>
std::string printf_one(const std::string& piece, T value) {
    char text[line_text_max + 1];
    const int n = std::snprintf(text, sizeof text, piece.c_str(), value);
    return n < 0 ? std::string() : std::string(text, std::min<std::size_t>(static_cast<std::size_t>(n), line_text_max));
}

std::string real_in_field(const std::string& piece, bool has_width, double v) {
    // Without a width the field is as wide as the number: only a value that
    // is not finite needs the formatter.
    if (!has_width && std::isfinite(v)) return printf_one(piece, v);
    return fitted_number(piece.c_str(), v);
}

// One conversion of a format: "%", its flags, width and precision (a * of
// either already replaced by the number it took), its length and its letter.
struct Conversion {
    std::string spec;       // "%" flags width .precision, without length and letter
    std::string length;     // "", "h", "hh", "l", "ll" or "z"
    char letter = 0;
    bool has_width = false;
    std::size_t end = 0;    // the position after the letter
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the conversion that starts at f[i] (a "%"), taking the int
// argument of a * width or precision; nullopt when the format ends inside it.
std::optional<Conversion> read_conversion(std::string_view f, std::size_t i, va_list& args) {
    Conversion c;
    c.spec = "%";
    std::size_t j = i + 1;
    while (j < f.size() && std::string_view("-+ #0").find(f[j]) != std::string_view::npos) c.spec.push_back(f[j++]);
    if (j < f.size() && f[j] == '*') {
        c.spec += std::to_string(va_arg(args, int));  // a negative width is the - flag with its size, as in printf
        c.has_width = true;
        ++j;
    } else {
        const std::size_t from = j;
        while (j < f.size() && is_digit(f[j])) ++j;
        c.has_width = j > from;
        c.spec.append(f.substr(from, j - from));
    }
    if (j < f.size() && f[j] == '.') {
        ++j;
        if (j < f.size() && f[j] == '*') {
            const int precision = va_arg(args, int);
            if (precision >= 0) c.spec += "." + std::to_string(precision);  // a negative one is none
            ++j;
        } else {
            const std::size_t from = j;
            while (j < f.size() && is_digit(f[j])) ++j;
            c.spec += "." + std::string(f.substr(from, j - from));
        }
    }
    while (j < f.size() && std::string_view("hlz").find(f[j]) != std::string_view::npos) c.length.push_back(f[j++]);
    if (j >= f.size()) return std::nullopt;
    c.letter = f[j];
    c.end = j + 1;
    return c;
}

// A whole number of the conversion's length, signed or not.
template <typename Signed, typename Unsigned>
std::string whole_number(const std::string& piece, bool is_signed, va_list& args) {
    if (is_signed) return printf_one(piece, va_arg(args, Signed));
    return printf_one(piece, va_arg(args, Unsigned));
}

// The conversion with its argument; nullopt for one this formatter does not
// take, whose argument's type it cannot know.
std::optional<std::string> convert(const Conversion& c, va_list& args) {
    const std::string piece = c.spec + c.length + c.letter;
    const std::string_view integers = "diuoxX";
    if (integers.find(c.letter) != std::string_view::npos) {
        const bool is_signed = c.letter == 'd' || c.letter == 'i';
        if (c.length.empty() || c.length == "h" || c.length == "hh")
            return whole_number<int, unsigned>(piece, is_signed, args);  // promoted to int
        if (c.length == "l") return whole_number<long, unsigned long>(piece, is_signed, args);
        if (c.length == "ll") return whole_number<long long, unsigned long long>(piece, is_signed, args);
        if (c.length == "z") return whole_number<std::make_signed_t<std::size_t>, std::size_t>(piece, is_signed, args);
        return std::nullopt;
    }
    if (std::string_view("feEgG").find(c.letter) != std::string_view::npos) {
        if (!c.length.empty() && c.length != "l") return std::nullopt;
        return real_in_field(c.spec + c.letter, c.has_width, va_arg(args, double));
    }
    if (!c.length.empty()) return std::nullopt;  // wide characters and strings
    if (c.letter == 'c') return printf_one(piece, va_arg(args, int));
    if (c.letter == 's') return printf_one(piece, va_arg(args, const char*));
    return std::nullopt;
}

// The text of a field or centred line: at most 255 characters.  The
// conversions are those of printf for whole numbers (d i u o x X, with the
// lengths h hh l ll z), reals (f e g E G) and c and s, with flags, a width
// and a precision (either may be *).  At any other conversion the rest of the
// format is copied as written and no further argument is taken: the line
// shows the fault instead of reading arguments as the wrong types.
std::string format_text(const char* format, va_list caller_args) {
    // A copy of its own, so that the helpers can take it by reference (a
    // va_list parameter may be a pointer in disguise).
    va_list args;
    va_copy(args, caller_args);
    std::string out;
    const std::string_view f = format;
    std::size_t i = 0;
    while (i < f.size() && out.size() < line_text_max) {
        if (f[i] != '%') {
            out.push_back(f[i++]);
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        const std::optional<Conversion> c = read_conversion(f, i, args);
        const std::optional<std::string> text = c ? convert(*c, args) : std::nullopt;
        if (!text) {
            out.append(f.substr(i));
            break;
        }
        out += *text;
        i = c->end;
    }
    va_end(args);
    if (out.size() > line_text_max) out.resize(line_text_max);
    return out;
}

std::string_view printer_string(PrinterString which) { return text_of(settings.printer_string[which]); }

void print_run(PrintStream& out, int count, int c) {
    // The test matters: callers pass negative counts for texts that are too long, and the cast
    // would turn those into huge lengths.
    if (count > 0) out.put(std::string(static_cast<std::size_t>(count), static_cast<char>(c)));
}

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

// Leading fill of a centred text: none when it is longer than the width.
int leading_fill(int width, int length) { return length <= width ? (width - length) / 2 : 0; }

// The centred text between its borders, filled to W + 1 inner positions.
void print_centred(PrintStream& out, int left, int fill, int right, std::string_view text) {
    const int w = form_geometry().width;
    const int lead = leading_fill(w, length_of(text));
    print_newline(out);
    print_char(out, left);
    print_run(out, lead, fill);
    print_text(out, text);
    // At W = 72 a text of 3 has a lead of 34 and 73 - 34 - 3 = 36 after it; a text of 80 gives -7,
    // which prints nothing.
    print_run(out, w + 1 - lead - length_of(text), fill);
    print_char(out, right);
}

}  // namespace

void send_printer_init(PrintStream& out, bool with_carriage_return) {
    if (!out.control_strings()) return;
    if (with_carriage_return) print_char(out, carriage_return);
    for (PrinterString s : init_sequence) print_text(out, printer_string(s));
}

void print_end(PrintStream& out) {
    if (out.ended) return;
    // Set before anything is sent, so a repeated call returns at once even if delivery did not
    // succeed.
    out.ended = true;
    if (out.control_strings()) print_text(out, printer_string(printer_reset));
    out.deliver();
}

void print_char(PrintStream& out, int c) {
    const char byte = static_cast<char>(c);
    // The view points at a local byte, so a stream that keeps its output must copy it within put.
    out.put(std::string_view(&byte, 1));
}

void print_text(PrintStream& out, std::string_view text) {
    if (!text.empty()) out.put(text);
}

void print_newline(PrintStream& out) {
    print_char(out, line_feed);
    print_run(out, form_geometry().indent, ' ');
}

void print_rule(PrintStream& out, int left, int middle, int right) {
    print_newline(out);
    print_char(out, left);
    print_run(out, form_geometry().width + 1, middle);
    print_char(out, right);
}

void print_heading(PrintStream& out, int left, int fill, int right, std::string_view text) {
    print_centred(out, left, fill, right, text);
}

void print_field_line(PrintStream& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    const int w = form_geometry().width;
    const int vertical = form_char(form_vertical);
    print_newline(out);
    print_char(out, vertical);
    print_char(out, ' ');
    print_text(out, text);
    // The blank after the border is the first of the W + 1 inner characters, which leaves W for
    // the text. A text of exactly W gets no padding but still its right border.
    if (length_of(text) <= w) {
        print_run(out, w - length_of(text), ' ');
        print_char(out, vertical);
        return;
    }
    // One dialog per report: at W = 62 a sheet has about twenty such lines.
    if (!out.too_wide_reported) {
        out.too_wide_reported = true;
        show_error(err_margins_too_narrow);
    }
}

void print_centred_line(PrintStream& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    const int vertical = form_char(form_vertical);
    print_centred(out, vertical, ' ', vertical, text);
}

std::string fill_chars(int count, int c) {
    // A count of -1 or less gives an empty string instead of a negative length.
    return std::string(static_cast<std::size_t>(std::max(count, -1) + 1), static_cast<char>(c));
}

void set_char_at(std::string& buffer, int position, int c) {
    // Position 0 would pass the size test alone and then index before the first character, so the
    // lower bound is checked too.
    if (position >= 1 && static_cast<std::size_t>(position) <= buffer.size())
        buffer[static_cast<std::size_t>(position - 1)] = static_cast<char>(c);
}

std::string build_rule(int left, int middle, int right) {
    const FormGeometry g = form_geometry();
    // The line feed is position 1, so with N = 5 the left border is position 7.
    std::string rule(1, static_cast<char>(line_feed));
    rule.append(static_cast<std::size_t>(g.indent), ' ');
    rule.push_back(static_cast<char>(left));
    rule.append(static_cast<std::size_t>(g.width + 1), static_cast<char>(middle));
    rule.push_back(static_cast<char>(right));
    return rule;
}

void print_place_marks(PrintStream& out, std::string& buffer, std::span<const int> positions, int c) {
    for (const int p : positions) set_char_at(buffer, p, c);
    print_text(out, buffer);
}
