/*
 * Checks the form-line primitives byte by byte. A test sets the margins and pitch in the shared
 * settings, prints into a capture that stands in for the printer or file, and compares the
 * captured bytes with text built from the same geometry. Form lines are unwrapped from their line
 * feed and indent first, or compared whole where several share a capture. The margin error is
 * counted in the message log, which outlives a single capture and so is cleared where a count
 * starts afresh.
 */
#include "reports/print_primitives.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include "config/settings.h"
#include "messages/messages.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/print_capture.h"

namespace {

// A char, because print_char narrows its int codes to char: both sides then compare equal whether
// or not char is signed.
constexpr char vertical = '\xB3';

class PrintPrimitivesTest : public HeadlessTest {
protected:
    // Writes the global settings, which the primitives read again on each call, so the form must
    // be set before anything is printed or built.
    void set_form(double left, double right, double pitch) {
        settings.left_margin = left;
        settings.right_margin = right;
        settings.chars_per_inch = pitch;
    }
    // The line after its line feed and indent.
    std::string line_of(const PrintCapture& out) const {
        // Takes off only the first line's start. The check does not stop the test, and the second
        // substr throws if fewer than N + 1 bytes were captured.
        const int n = form_geometry().indent;
        EXPECT_EQ(out.bytes.substr(0, static_cast<std::size_t>(n + 1)), "\n" + std::string(static_cast<std::size_t>(n), ' '));
        return out.bytes.substr(static_cast<std::size_t>(n + 1));
    }
    // Counts over the whole log, not per stream; 10 is the number print_field_line passes to
    // show_error.
    int margin_errors() const {
        int n = 0;
        for (const RaisedMessage& m : message_log()) n += m.family == MessageFamily::error && m.number == 10;
        return n;
    }
};

TEST_F(PrintPrimitivesTest, GeometryFromMarginsAndPitch) {
    struct Case { double left, right, pitch; int indent, width; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The plain cases follow (left - 0.25) x pitch for the indent and (8.25 - left - right) x
    // pitch for the width, with the fraction dropped: 0.5 x 10 = 5 and 7.25 x 10 = 72.5, so 72.
    const Case cases[] = {
        {0.75, 0.25, 10.0, 5, 72},   // the defaults
        {1.0, 1.0, 17.0, 12, 106},   // ftol(0.75 x 17), ftol(6.25 x 17) = ftol(106.25)
        {0.25, 0.25, 17.0, 0, 131},  // the widest form the setup allows
        {1.0, 1.0, 10.0, 7, 62},     // the narrowest
        {0.35, 0.25, 10.0, 1, 76},   // (0.35 - 0.25) x 10 is 0.99999... in binary
        {0.0, 0.0, 10.0, 0, 82},     // damaged settings: held within 0 to 131
        {0.75, 0.25, 1e9, 131, 131},
        {0.75, 0.25, nan, 0, 0},
        {9.0, 0.25, 10.0, 87, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.pitch);
        set_form(c.left, c.right, c.pitch);
        const FormGeometry g = form_geometry();
        EXPECT_EQ(g.indent, c.indent);
        EXPECT_EQ(g.width, c.width);
    }
}

TEST_F(PrintPrimitivesTest, FieldLineOfExactlyTheWidthHasItsBorderOneMoreRaisesErrorTenOnce) {
    for (const std::array<double, 3>& form : {std::array{0.75, 0.25, 10.0}, std::array{1.0, 1.0, 17.0},
                                              std::array{0.25, 0.25, 17.0}}) {
        set_form(form[0], form[1], form[2]);
        const int w = form_geometry().width;
        SCOPED_TRACE(w);
        // Without this the errors of the previous form would be counted again, as the log runs on
        // through the loop.
        message_log_clear();
        // A text of exactly W needs no padding but still gets its right border; W + 1 is the first
        // length to lose it.
        PrintCapture fits;
        print_field_line(fits, "%s", std::string(static_cast<std::size_t>(w), 'x').c_str());
        EXPECT_EQ(line_of(fits), vertical + std::string(" ") + std::string(static_cast<std::size_t>(w), 'x') + vertical);
        EXPECT_EQ(margin_errors(), 0);

        PrintCapture short_line;
        print_field_line(short_line, "Tag:  %-6s", "FT1");
        const std::string line = line_of(short_line);
        EXPECT_EQ(line.size(), static_cast<std::size_t>(w + 3)) << "border, W + 1 inner characters, border";
        // The border, the blank and the 12 characters of "Tag:  FT1   ", where %-6s pads FT1 with
        // three blanks: 14 in all.
        EXPECT_EQ(line.substr(0, 14), vertical + std::string(" Tag:  FT1   "));
        EXPECT_EQ(line.back(), vertical);

        // All three lines go to one stream because the flag that silences later errors belongs to
        // the stream. The last line shows that a fitting text still gets its padding and border
        // after a wide one.
        PrintCapture too_wide;
        print_field_line(too_wide, "%s", std::string(static_cast<std::size_t>(w + 1), 'y').c_str());
        print_field_line(too_wide, "%s", std::string(static_cast<std::size_t>(w + 5), 'z').c_str());
        print_field_line(too_wide, "fits");
        EXPECT_EQ(margin_errors(), 1) << "one ERROR #10 for the report, at its first line too wide";
        const std::string n(static_cast<std::size_t>(form_geometry().indent), ' ');
        const std::string expected = "\n" + n + vertical + " " + std::string(static_cast<std::size_t>(w + 1), 'y') +
                                     "\n" + n + vertical + " " + std::string(static_cast<std::size_t>(w + 5), 'z') +
                                     "\n" + n + vertical + " fits" + std::string(static_cast<std::size_t>(w - 4), ' ') +
                                     vertical;
        EXPECT_EQ(too_wide.bytes, expected) << "too-wide lines have no padding and no right border";
    }
}

TEST_F(PrintPrimitivesTest, FieldTextIsCutAt255Characters) {
    // W is 131 here, so the 255 characters that remain are still too wide and the line ends
    // without padding or border.
    set_form(0.25, 0.25, 17.0);
    PrintCapture out;
    print_field_line(out, "%s", std::string(300, 'q').c_str());
    EXPECT_EQ(line_of(out), vertical + std::string(" ") + std::string(255, 'q'));
}

// Each conversion takes its argument, of its type, in order, as printf
// does; at a conversion the formatter does not take the rest of the format
// is printed as written and no argument after it is read.
TEST_F(PrintPrimitivesTest, FieldTextTakesEveryConversionWithItsArgument) {
    set_form(0.25, 0.25, 17.0);
    // Drops the border and blank in front, then padding and border behind. Blanks at the end of
    // the text itself would go too, so the formats used here end in other characters.
    const auto text_of_line = [this](const PrintCapture& out) {
        std::string line = line_of(out).substr(2);
        while (!line.empty() && (line.back() == ' ' || line.back() == vertical)) line.pop_back();
        return line;
    };
// Each * takes an int before the value it applies to: 6 then -42 gives "   -42", 4 then "ab" gives
// "ab  ", and 2 then 3.14159 gives "3.14". One that was skipped would shift all later arguments. A
// macro keeps the format a literal in both calls.
#define WHOLE_AND_STAR "%u|%5x|%lX|%o|%*d|%-*s|%.*f|%zu|%lld|%hd|%c|%s"
    PrintCapture out;
    print_field_line(out, WHOLE_AND_STAR, 4000000000u, 255u, 0xABCDEFUL, 8u, 6, -42, 4, "ab", 2, 3.14159,
                     std::size_t{12345}, -9000000000LL, static_cast<short>(7), 'Q', "end");
    char expected[256];
    std::snprintf(expected, sizeof expected, WHOLE_AND_STAR, 4000000000u, 255u, 0xABCDEFUL, 8u, 6, -42, 4, "ab", 2,
                  3.14159, std::size_t{12345}, -9000000000LL, static_cast<short>(7), 'Q', "end");
#undef WHOLE_AND_STAR
    EXPECT_EQ(text_of_line(out), expected);

    int x = 0;
    PrintCapture stopped;
    // The 5 is converted, then %p ends the conversion and the text from there on is copied, so %s
    // stays as written although an argument for it was passed.
    print_field_line(stopped, "%d then %p and %s", 5, static_cast<void*>(&x), "never read");
    EXPECT_EQ(text_of_line(stopped), "5 then %p and %s");
}

TEST_F(PrintPrimitivesTest, RulesHeadingsAndCentredLines) {
    set_form(0.75, 0.25, 10.0);  // N 5, W 72
    const std::string indent = "\n     ";
    PrintCapture rule;
    print_rule(rule, 0xDA, 0xC4, 0xBF);
    EXPECT_EQ(rule.bytes, indent + "\xDA" + std::string(73, '\xC4') + "\xBF");

    struct Case { std::string text; int lead; };
    const Case cases[] = {
        {" SERVICE DATA ", 29},  // (72 - 14) / 2
        {"ODD", 34},             // (72 - 3) / 2 = 34, 36 after
        {"", 36},
        {std::string(72, 'w'), 0},
        {std::string(80, 'w'), 0},  // longer than W: no leading fill (not 65,000 of them)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const int l = static_cast<int>(c.text.size());
        const std::size_t lead = static_cast<std::size_t>(c.lead);
        // Fill after the text, up to 73 inner positions: 73 - 29 - 14 = 30 for the first case. The
        // 80-character text would give -7, hence the floor of 0; unlike a field line, it keeps its
        // right border.
        const std::size_t trail = static_cast<std::size_t>(std::max(0, 73 - c.lead - l));
        PrintCapture heading;
        print_heading(heading, 0xC3, 0xC4, 0xB4, c.text);
        EXPECT_EQ(heading.bytes, indent + "\xC3" + std::string(lead, '\xC4') + c.text + std::string(trail, '\xC4') + "\xB4");
        PrintCapture centred;
        print_centred_line(centred, "%s", c.text.c_str());
        EXPECT_EQ(centred.bytes, indent + vertical + std::string(lead, ' ') + c.text + std::string(trail, ' ') + vertical);
    }
    // Centred lines and headings longer than W raise no margin error, only field lines do.
    EXPECT_EQ(margin_errors(), 0);
}

TEST_F(PrintPrimitivesTest, RuleBuffersWithTeeMarks) {
    set_form(0.75, 0.25, 10.0);
    EXPECT_EQ(fill_chars(5, 'x'), "xxxxxx") << "count + 1 copies";
    EXPECT_EQ(fill_chars(0, '-'), "-");

    std::string rule = build_rule(0xDA, 0xC4, 0xBF);
    PrintCapture plain;
    print_rule(plain, 0xDA, 0xC4, 0xBF);
    EXPECT_EQ(rule, plain.bytes) << "the same text print_rule prints";

    // Tees on form columns 10, 13 and 37 (the left border is column 0):
    // positions N + 2 + column; 999 and other positions outside are ignored.
    const int n = form_geometry().indent;
    // With N = 5, column 10 is position 17: one line feed, five blanks and the left border take
    // positions 1 to 7. The buffer holds 81 characters, so 999 lies past its end and 0 before its
    // first position.
    const std::array<int, 5> marks = {n + 2 + 10, n + 2 + 13, n + 2 + 37, 999, 0};
    PrintCapture out;
    print_place_marks(out, rule, marks, 0xC2);
    const std::string line = line_of(out);
    for (std::size_t col = 0; col < line.size(); ++col) {
        const char expected = col == 0 ? '\xDA' : col == line.size() - 1 ? '\xBF'
                              : (col == 10 || col == 13 || col == 37) ? '\xC2' : '\xC4';
        EXPECT_EQ(line[col], expected) << "column " << col;
    }
    // Position 1 is the line feed, not the border, and the last position is the right border. One
    // position further must leave the buffer as it is.
    set_char_at(rule, 1, 'L');
    set_char_at(rule, static_cast<int>(rule.size()), 'E');
    set_char_at(rule, static_cast<int>(rule.size()) + 1, '!');
    EXPECT_EQ(rule.front(), 'L');
    EXPECT_EQ(rule.back(), 'E');
}

TEST_F(PrintPrimitivesTest, ControlStringsGoToThePrinterOnlyAndTheEndComesOnce) {
    // The literal is split after the escape because E is a hex digit and would otherwise be read
    // as part of it.
    const std::string init = "\x1B" "E\x1B&l2A\x1B&l0O\x1B(12U";
    const std::string font = "\x1B(s0p10h0s0b4099T";
    const std::string page_length = "\x1B&l66F", top_margin = "\x1B&l1E", lpi = "\x1B&l6D", pitch = "\x1B&k0S";
    const std::string reset = "\x1B" "E";
    // The expected strings are the stored defaults, so the test stops here if the first one
    // differs.
    ASSERT_EQ(text_of(settings.printer_string[0]), init);

    PrintCapture printer(true);
    send_printer_init(printer, true);
    // The order sent is not the stored one: the page length goes out before the top margin, though
    // it is stored after it.
    EXPECT_EQ(printer.bytes, "\r" + init + font + page_length + top_margin + lpi + pitch);
    printer.bytes.clear();
    send_printer_init(printer, false);
    EXPECT_EQ(printer.bytes, init + font + page_length + top_margin + lpi + pitch);
    printer.bytes.clear();
    print_end(printer);
    // The second call finds the stream already ended, so neither the reset string nor the delivery
    // is repeated.
    print_end(printer);
    EXPECT_EQ(printer.bytes, reset);
    EXPECT_EQ(printer.deliveries, 1);

    PrintCapture file(false);
    // Even the requested carriage return is left out, since the check for control strings comes
    // first. Ending the print still delivers the file once.
    send_printer_init(file, true);
    print_char(file, 'a');
    print_text(file, "bc");
    print_end(file);
    EXPECT_EQ(file.bytes, "abc") << "a file takes no control strings";
    EXPECT_EQ(file.deliveries, 1);
}

}  // namespace
