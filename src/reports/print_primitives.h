// The primitives that print the boxed report forms line by line: the
// printer's control strings, characters and texts, and the four kinds of
// form line (rule, section heading, field line, centred line), all laid out
// by the form geometry (indent N, inner width W) of the settings.  Every form
// line starts with a line feed and the indent, then is W + 3 characters: a
// border, W + 1 inner characters, a border.  Characters are CP437 codes.
//
// A whole print: open_print_destination (print_destination.h);
// send_printer_init; the report's lines; print_end.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/form_geometry.h"
#include "reports/print_stream.h"

// The printer's initialisation: a carriage return first when asked (the
// calculation sheet asks, the data sheet does not), then the INITIALIZE,
// FONT, PAGE LENGTH, TOP MARGIN, LINES PER INCH and PITCH strings of the
// settings, in this order.  Nothing for a destination without control
// strings (a file).
void send_printer_init(PrintStream& out, bool carriage_return);
// Ends the print, once: the RESET string (printer only), then the report is
// delivered.  Later calls do nothing.
void print_end(PrintStream& out);

void print_char(PrintStream& out, int c);
void print_text(PrintStream& out, std::string_view text);
// A line feed and the N blanks of the indent: how every form line starts.
void print_newline(PrintStream& out);

// A rule: left, W + 1 middle characters, right.
void print_rule(PrintStream& out, int left, int middle, int right);
// A section heading: left, (W - L) / 2 fill characters (none when the text
// is longer than W), the text, fill up to W + 1 inner positions, right.
void print_heading(PrintStream& out, int left, int fill, int right, std::string_view text);
// A field line: the vertical character, a blank, the text formatted into at
// most 255 characters, blanks to the inner width and the vertical character.
// A text longer than W is printed without padding and right border; the
// first such line of a report shows ERROR #10 ("Margins and characters per
// inch configured for"), later ones are printed the same way silently.
void print_field_line(PrintStream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A centred line: the vertical character, (W - L) / 2 blanks (none when the
// text is longer than W), the text, blanks up to W + 1 inner positions, the
// vertical character.
void print_centred_line(PrintStream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// count + 1 copies of c.
std::string fill_chars(int count, int c);
// Stores c at the 1-based position of buffer; a position outside it is ignored.
void set_char_at(std::string& buffer, int position, int c);
// The text print_rule would print: a line feed, N blanks, left, W + 1 middle
// characters, right.  Position p of it is column p - N - 2 of the form line,
// counting the left border as column 0.
std::string build_rule(int left, int middle, int right);
// Stores c at each 1-based position of buffer (a rule from build_rule, for
// its tees: position N + 2 + column), then prints the buffer.  Marks stay in
// the buffer, so a reused rule keeps them unless overwritten.
void print_place_marks(PrintStream& out, std::string& buffer, std::span<const int> positions, int c);
