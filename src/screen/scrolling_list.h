// A framed list of more lines than fit on the screen: a window of a fixed
// number of rows that scrolls over the lines, with type-ahead on their start.
// The project's tags are chosen and listed with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScrollingList {
    int top = 0;           // top frame row
    int left = 0;          // left frame column
    int rows = 15;         // lines shown at once
    int width = 40;        // columns of a line
    std::string_view title;    // in the top frame line
    std::string_view heading;  // a fixed first row above the lines ("" for none)
    int normal = 0x07;
    int heading_attr = 0x70;
};

// Shows the lines in a shadowed single frame and lets the user move the
// highlight: Up/Down by one (wrapping), PgUp/PgDn by a window, Home/End to
// the first and the last.  Printable keys build a type-ahead text: the
// highlight goes to the first line that starts with it (letters in either
// case); Backspace takes its last character off; a text no line starts with
// beeps and is not kept.  Returns the index of the line chosen with Enter,
// or -1 after Esc (or for an empty list, after any key).  The screen is
// given back.
int scrolling_list(const ScrollingList& look, const std::vector<std::string>& lines);

// The index of the first line starting with prefix (letters compared
// without case), or -1.
int first_line_starting_with(const std::vector<std::string>& lines, std::string_view prefix);
