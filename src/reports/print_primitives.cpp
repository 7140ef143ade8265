/*
 * Turns report text into bytes for a PrintStream, one boxed line at a time. The line printers are
 * composed from print_newline, print_char, print_run and print_text, so the bytes all reach the
 * stream through out.put. The form geometry is fetched anew for each line, so settings changed in
 * mid-report would shift the borders of the lines that follow. State that must last for a whole
 * report, ended and too_wide_reported, lives in the stream and not here.
 */
#include "reports/print_primitives.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/fixed_text.h"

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

std::string format_text(const char* format, va_list args) {
    char text[line_text_max + 1];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    if (n < 0) return {};
    // vsnprintf returns the length the full text would have had, not what it stored: a text of 300
    // characters gives 300 while the buffer holds 255, hence the minimum.
    return std::string(text, std::min<std::size_t>(static_cast<std::size_t>(n), line_text_max));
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
