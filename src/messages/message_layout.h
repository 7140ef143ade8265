// Laying out a catalogue message: its lines filled with their values and the
// window extent that follows from them.  Pure computation, no screen output.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/message_catalogue.h"

// A value formatted into a message line: a number, or a text for %s / %c.
struct MessageArg {
    double number = 0.0;
    std::string_view text;
    bool is_text = false;

    MessageArg(double v) : number(v) {}                                  // NOLINT: implicit by design
    MessageArg(std::string_view t) : text(t), is_text(true) {}           // NOLINT
    MessageArg(const char* t) : text(t ? t : ""), is_text(true) {}       // NOLINT
};

// Formats a template by its printf-style placeholders (%[flags][width][.prec]
// with f, e, g, d, s, c and %%), taking values from args starting at `next`
// and advancing it.  A missing value formats as 0 or an empty text; a value of
// the wrong kind is converted (a text as 0, a number as its %g text).
std::string format_message_text(std::string_view format, std::span<const MessageArg> args,
                                std::size_t& next);

struct PlacedLine {
    int row;
    int col;
    std::string text;
};

struct MessageLayout {
    MessageExtent extent;
    std::vector<PlacedLine> lines;
};

// The extent from placed lines: the row above the first and below the last,
// two columns left of the leftmost text and two right of the furthest
// character.  Clamped to the screen so the window and its shadow fit.
MessageExtent extent_of_lines(std::span<const PlacedLine> lines);

// The lines of a message filled with args (when the entry takes values),
// centred lines given their column, texts clipped at the screen edge, and the
// extent: the entry's fixed one, or the one of the lines.
MessageLayout layout_message(const MessageEntry& entry, std::span<const MessageArg> args);

// "WARNING #9", "ERROR #20", "DOS ERROR #1", "SYSTEM ERROR #2".
std::string message_title(MessageFamily family, int number);
