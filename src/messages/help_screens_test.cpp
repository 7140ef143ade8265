/*
 * Runs help screens against queued keys and compares what was on the screen while the key was
 * awaited with literal texts and positions. The fixture records a snapshot when a key is read, so
 * the shown_ helpers can look at a window that is already closed. The expected numbers are written
 * out again here, so a change of a layout table must be repeated in the cases.
 */
#include "messages/help_screens.h"

#include <gtest/gtest.h>

#include "config/settings.h"
#include "messages/screen_snapshots_test.h"

namespace {

using HelpScreensTest = DialogTest;

TEST_F(HelpScreensTest, EachScreenShowsItsLinesAndClosesOnAnyKey) {
    struct Case {
        void (*show)();
        const char* title;
        int top, left, bottom, right;
        int first_row, col;
        const char* first;
        int last_row;
        const char* last;
        int ok_row, ok_col;
        int key;
    };
    const Case cases[] = {
        {help_fluid, "FLUID DATA HELP", 2, 15, 25, 66, 3, 17, "Db - Density @ Base Condition", 22,
         "Zf2 - Compressibility @ Downstream Tap Condition", 24, 58, key_f1},
        {help_sizing, "SIZING DATA HELP", 4, 3, 19, 78, 5, 5, "Bore - Orifice bore diameter", 16,
         "Wn - Normal vapor or liquid gravimetric flow through meter @ dPn", 18, 70, key_esc},
        {help_results, "CALCULATON RESULTS DATA HELP", 4, 3, 22, 77, 5, 5,
         "Beta, \xE1 - Ratio of bore diamter to internal pipe diameter", 19,
         "Ycr - Critical flow function for critical drop sizing of vapors", 21, 69, 'x'},
        {help_factors, "FACTOR DATA HELP", 4, 6, 20, 75, 5, 8, "Bore Exp, Fad - Thermal expansion factor for meter",
         17, "Size Fact, Sm - Sizing factor for meter", 19, 67, key_enter},
        {help_flow_uncertainty, "FLOW UNCERTAINTY HELP", 4, 4, 21, 76, 5, 6,
         "The budget of ISO 5167-1 for the flow of the tag, all figures in %", 18,
         "Meters and standards outside ISO 5167 state no uncertainty", 20, 68, key_f1},
        {help_result_symbols, "RESULT SYMBOLS AND UNITS HELP", 4, 4, 21, 76, 5, 6,
         "C - Discharge coefficient, true / theoretical flow (no unit)", 18, "    UNCERTAINTY screen of the Calc menu",
         20, 68, key_esc},
    };
    // Two different colours, so that a button drawn in the text colour, or the reverse, is
    // noticed.
    settings.attr_menu = 0x30;
    settings.attr_alert = 0x4E;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        snap.shots.clear();
        // A patterned background makes any cell that is not restored show up in the comparison
        // after the call.
        fill_pattern();
        const auto before = screen_cells();
        // The second key is a sentinel: one key left proves that exactly one was read.
        keys.push_keys({c.key, 'n'});
        c.show();
        EXPECT_EQ(keys.keys_left(), 1u);  // the closing key is consumed, nothing more
        // Without this the left-over n would close the next case's screen.
        keys.clear_keys();
        EXPECT_EQ(screen_cells(), before);
        ASSERT_EQ(snap.shots.size(), 1u);

        EXPECT_EQ(shown_char(c.top, c.left), 0xDA);
        EXPECT_EQ(shown_char(c.bottom, c.right), 0xD9);
        const std::string title = std::string(" ") + c.title + " ";
        // The length leaves out the two blanks around the title. FLUID DATA HELP gives (66 - 15 -
        // 15) / 2 = 18, so the leading blank stands in column 33.
        const int d = (c.right - c.left - static_cast<int>(std::string(c.title).size())) / 2;
        EXPECT_EQ(shown_as(c.top, c.left + d, title), title);
        EXPECT_EQ(shown_as(c.first_row, c.col, c.first), c.first);
        EXPECT_EQ(shown_as(c.last_row, c.col, c.last), c.last);
        EXPECT_EQ(shown_attr(c.first_row, c.col), 0x4E);
        EXPECT_EQ(shown_as(c.ok_row, c.ok_col, "< OK >"), "< OK >");
        EXPECT_EQ(shown_attr(c.ok_row, c.ok_col), 0x30);
        EXPECT_EQ(shown_attr(c.top + 1, c.right + 1), 0x08);  // shadow
    }
}

TEST_F(HelpScreensTest, ResultsHelpCarriesCodePageSigns) {
    keys.push_key(key_esc);
    help_results();
    // The text starts in row 5, so row 6 holds the second line of the table.
    EXPECT_EQ(shown_as(6, 5, "\xE1" "c - Segment beta ratio for a segmental orifice, \xE1/0.98"),
              "\xE1" "c - Segment beta ratio for a segmental orifice, \xE1/0.98");
    EXPECT_EQ(shown_as(7, 5, "Bore - Diameter of head-type flow meter measured at 68\xF8" "F (20\xF8" "C)"),
              "Bore - Diameter of head-type flow meter measured at 68\xF8" "F (20\xF8" "C)");
    // Row 13 is the ninth line, a continuation whose leading blanks are part of the text.
    EXPECT_EQ(shown_as(13, 5, "      drop sizing of gases and vapors"), "      drop sizing of gases and vapors");
}

}  // namespace
