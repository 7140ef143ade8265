/*
 * Checks that catalogue messages come out with the right text, values and window extent, without
 * drawing anything. Most tests look up an entry, lay it out with sample values or none, and
 * compare the resulting lines or extent with expected numbers. Extents are measured afresh from
 * the lines where a fixed frame has to be proved against its text. The formatter is also tested on
 * its own, including missing, mistyped and oversized values.
 */
#include "messages/message_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// gtest finds this by argument-dependent lookup, so it has to stay in the global namespace beside
// MessageExtent. A failed comparison then prints top, left, bottom and right instead of raw bytes.
void PrintTo(const MessageExtent& e, std::ostream* os) {
    *os << "{" << e.top << ", " << e.left << ", " << e.bottom << ", " << e.right << "}";
}

namespace {

// Measures the placed lines instead of reading layout.extent, which for an entry with a fixed
// extent would only hand that extent back and prove nothing about the text.
MessageExtent computed(MessageFamily family, int number, std::span<const MessageArg> args = {}) {
    const MessageEntry* e = find_message(family, number);
    EXPECT_NE(e, nullptr);
    return extent_of_lines(layout_message(*e, args).lines);
}

TEST(MessageLayout, DosErrorWindowsFollowFromTheirTexts) {
    struct Case {
        int code, number, left, right, bottom;
    };
    // Code 2 has its text on row 12 in columns 28 to 53, so the frame lies one row and two columns
    // outside it: 11, 26, 13, 55. Code 28 has two rows and so ends at 14.
    const Case cases[] = {{2, 1, 26, 55, 13},  {9, 2, 31, 50, 13},  {12, 3, 17, 63, 13}, {13, 4, 24, 57, 13},
                          {24, 5, 29, 52, 13}, {28, 6, 23, 58, 14}, {100, 7, 16, 64, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(dos_error_number(c.code), c.number);
        EXPECT_EQ(computed(MessageFamily::dos_error, c.number), (MessageExtent{11, c.left, c.bottom, c.right}));
    }
    for (int code : {0, 1, 17, 99, -1}) EXPECT_EQ(dos_error_number(code), 0) << code;
}

TEST(MessageLayout, PlainMessagesSizeToTheirLongestLine) {
    struct Case {
        MessageFamily family;
        int number;
        MessageExtent extent;
    };
    // In the first case 46 characters from column 19 end at column 64, which gives edges 17 and
    // 66.
    const Case cases[] = {
        {MessageFamily::warning, 1, {11, 17, 15, 66}},   // three lines of 46 at column 19
        {MessageFamily::warning, 24, {4, 14, 7, 66}},    // near the top of the screen
        {MessageFamily::error, 1, {11, 17, 14, 64}},     // trailing blanks count
        {MessageFamily::error, 102, {11, 28, 13, 53}},   // one line
        {MessageFamily::error, 104, {11, 11, 15, 69}},   // the centred third line on row 14
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(computed(c.family, c.number), c.extent);
    }
}

// The frames the catalogue fixes for the errors with a vapour pressure are the
// ones their heading and explanation lines give; a blank lost or added in a
// transcribed text would show here.
TEST(MessageLayout, VaporErrorFramesMatchTheirTexts) {
    for (int number : {20, 21, 22, 23}) {
        SCOPED_TRACE(number);
        const MessageEntry* e = find_message(MessageFamily::error, number);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->frame, 1);
        MessageLayout layout = layout_message(*e, {});
        std::vector<PlacedLine> fixed_lines;
        // The layout was made without values, so the comparison row holds zeros and empty labels.
        // Its width says nothing about the real message and must not affect the measured extent.
        for (const PlacedLine& l : layout.lines)
            if (l.row != e->fixed.top + 2) fixed_lines.push_back(l);  // all but the centred comparison
        EXPECT_EQ(extent_of_lines(fixed_lines), e->fixed);
        EXPECT_EQ(layout.extent, e->fixed);
    }
}

TEST(MessageLayout, ValueWarningFramesMatchTheirTextsWithTypicalValues) {
    // Values stand in the order the templates consume them: the limits come before the calculated
    // figure, and the Reynolds kind text comes first of all.
    const std::array<MessageArg, 2> size{50.8, "mm"};
    const std::array<MessageArg, 3> beta_range{0.2, 0.7, 0.51234};
    const std::array<MessageArg, 3> reynolds{"pipe", 2000.0, 1500.0};
    const std::array<MessageArg, 2> max_beta{0.75, 0.81234};
    struct Case {
        int number;
        std::span<const MessageArg> args;
    };
    const Case cases[] = {{2, size}, {3, size}, {4, beta_range}, {6, reynolds}, {12, max_beta}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const MessageEntry* e = find_message(MessageFamily::warning, c.number);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(computed(MessageFamily::warning, c.number, c.args), e->fixed);
    }
    // WARNING #7 keeps its own frame, one column wider than its text.
    const MessageEntry* w7 = find_message(MessageFamily::warning, 7);
    ASSERT_NE(w7, nullptr);
    EXPECT_EQ(w7->fixed, (MessageExtent{11, 13, 15, 69}));
    EXPECT_EQ(computed(MessageFamily::warning, 7, reynolds).right, 68);
}

TEST(MessageLayout, EveryMessageFitsTheScreenAndItsTitleFitsItsWindow) {
    for (const MessageEntry& e : message_entries()) {
        SCOPED_TRACE(message_title(e.family, e.number));
        // Without values, placeholders are filled with 0 or empty text, so this covers the
        // unfilled form of the templates.
        MessageLayout layout = layout_message(e, {});
        const MessageExtent& x = layout.extent;
        EXPECT_GE(x.top, 1);
        EXPECT_LE(x.bottom, 24);
        EXPECT_GE(x.left, 1);
        EXPECT_LE(x.right, 78);
        // The border has right - left - 1 columns between its corners, and the title may fill them
        // but not exceed them. DOS ERROR #2 has 18 such columns for a title of 12 characters.
        EXPECT_LT(static_cast<int>(message_title(e.family, e.number).size()), x.right - x.left);
        for (const PlacedLine& l : layout.lines) {
            EXPECT_GT(l.row, x.top);
            EXPECT_LT(l.row, x.bottom);
            EXPECT_GT(l.col, x.left);
            EXPECT_LT(l.col + static_cast<int>(l.text.size()) - 1, x.right);
        }
        // Errors 20 to 23 wait 5000 ms like warnings and DOS errors; the remaining errors wait
        // 8000.
        const bool vapor_error = e.family == MessageFamily::error && e.number >= 20 && e.number <= 23;
        EXPECT_EQ(e.wait_ms, e.family == MessageFamily::error && !vapor_error ? 8000 : 5000);
    }
}

TEST(MessageLayout, CatalogueCarriesCodePageCharacters) {
    auto lines = message_lines(MessageFamily::warning, 15);
    ASSERT_EQ(lines.size(), 2u);
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, the F would become part of the escape.
    EXPECT_EQ(lines[1].text, "discharge coefficient standard should be 60\xF8" "F.");
    EXPECT_EQ(message_lines(MessageFamily::warning, 4)[1].text, "%4.2f <= \xE1 <= %4.2f");
    // The trailing blank belongs to the expected text, since blanks count towards the width of a
    // window.
    EXPECT_EQ(message_lines(MessageFamily::error, 6)[0].text, "Water vapor factor is only valid for gas and ");
    EXPECT_EQ(message_lines(MessageFamily::error, 36)[1].text, "data check file, \"%s.chk.\"  Cannot");
    EXPECT_EQ(find_message(MessageFamily::warning, 5), nullptr);
    EXPECT_EQ(find_message(MessageFamily::error, 99), nullptr);
    EXPECT_TRUE(message_lines(MessageFamily::error, 99).empty());
}

TEST(MessageFormat, PlaceholdersTakeValuesInOrder) {
    struct Case {
        std::string_view format;
        std::vector<MessageArg> args;
        std::string expected;
        std::size_t used;
    };
    // The used count includes placeholders that found no value, so one argument for three
    // placeholders still moves the index to 3. The %M in %Max is no conversion, so it is copied as
    // it stands and takes nothing. Converting 1e300 straight to an integer would be undefined
    // behaviour, hence the held value.
    const Case cases[] = {
        {"Minimum %4s Reynolds", {"pipe"}, "Minimum pipe Reynolds", 1},
        {"Minimum %4s Reynolds", {"ab"}, "Minimum   ab Reynolds", 1},
        {"%6.0f.  is %6.0f.", {2000.0, 1234.4}, "  2000.  is   1234.", 2},
        {"%4.1f %s.", {50.8, "mm"}, "50.8 mm.", 2},
        {"[%-12s]", {"FT-101"}, "[FT-101      ]", 1},
        {"Drive %c: not", {"C"}, "Drive C: not", 1},
        {"%.4f %s < %.4f", {1.5}, "1.5000  < 0.0000", 3},      // missing values
        {"%s and %4.2f", {3.5, "x"}, "3.5 and 0.00", 2},       // values of the wrong kind
        {"100%% @ xx %Max", {}, "100% @ xx %Max", 0},          // not a placeholder
        {"%d items", {1e300}, "9000000000000000000 items", 1}, // held to a defined range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::size_t next = 0;
        EXPECT_EQ(format_message_text(c.format, c.args, next), c.expected);
        EXPECT_EQ(next, c.used);
    }
}

TEST(MessageLayout, LongValuesAreClippedAtTheScreenEdge) {
    // Written out in fixed notation, 1e60 needs 61 digits, enough to push a line past the screen
    // edge.
    const std::array<MessageArg, 1> huge{1e60};
    const MessageEntry* e = find_message(MessageFamily::warning, 8);
    ASSERT_NE(e, nullptr);
    MessageLayout layout = layout_message(*e, huge);
    // Text may run to column 80 although the frame stops at 78 at the latest: clipping follows the
    // screen, not the window.
    for (const PlacedLine& l : layout.lines) EXPECT_LE(l.col + static_cast<int>(l.text.size()) - 1, 80);
    EXPECT_LE(layout.extent.right, 78);
}

}  // namespace
