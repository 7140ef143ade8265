#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/platform.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

using CellTest = HeadlessTest;

TEST_F(CellTest, PrintFittedStarsWhatIsWiderThanTheFormat) {
    print_fitted(5, 10, 0x1F, "%8.6f", 12.345678);
    EXPECT_EQ(row_text(5, 9, 18), " ******** ");
    print_fitted(6, 10, 0x1F, "%8.6f", 1.5);
    EXPECT_EQ(row_text(6, 10, 17), "1.500000");
    EXPECT_EQ(cell_attr(6, 10), 0x1F);
}

// Every number drawn goes through one formatter: what is not finite shows as
// asterisks like a value too wide for its field, and nothing reads "-0".
TEST_F(CellTest, NumbersThatAreNotFiniteShowAsAsterisks) {
    const struct {
        const char* format;
        double value;
        const char* shown;
    } cases[] = {
        {"%8.4f", std::numeric_limits<double>::infinity(), "********"},
        {"%8.4f", -std::numeric_limits<double>::infinity(), "********"},
        {"%11.1f", std::nan(""), "***********"},
        {"%11.1f", -std::nan(""), "***********"},
        {"%9.5f", 1e308, "*********"},
        {"%6.3e", std::nan(""), "*********"},  // as wide as the format makes 1.0
        {"%8.4f", -0.0, "  0.0000"},
        {"%8.4f", -0.00001, "  0.0000"},
        {"%6.3e", -0.0, "0.000e+00"},
        {"%8.4f", -1.25, " -1.2500"},
        {"%8.0f", 12345678.0, "12345678"},
    };
    for (const auto& c : cases) {
        fill_cells(7, 1, 20, ' ', 0x07);
        print_fitted(7, 5, 0x1F, c.format, c.value);
        EXPECT_EQ(row_text(7, 5, 4 + static_cast<int>(std::string(c.shown).size())), c.shown) << c.format << " " << c.value;
        EXPECT_EQ(row_text(7, 5 + static_cast<int>(std::string(c.shown).size()), 20),
                  std::string(16 - std::string(c.shown).size(), ' '))
            << "nothing written past the field";
    }
}

TEST_F(CellTest, PrintAtTruncatesToEightyCharacters) {
    std::string long_text(200, 'x');
    print_at(3, 1, 0x07, "%s", long_text.c_str());
    EXPECT_EQ(row_text(3), std::string(80, 'x'));
    EXPECT_EQ(row_text(4), std::string(80, ' '));
    print_centered(8, 0x07, "%s=%d", "ab", 7);  // four characters: column 39
    EXPECT_EQ(row_text(8, 38, 43), " ab=7 ");
}

TEST_F(CellTest, WritesOutsideTheScreenAreDropped) {
    auto before = screen_cells();
    put_cell('Z', 0, 5, 0x07);
    put_cell('Z', 26, 5, 0x07);
    put_cell('Z', 5, 81, 0x07);
    EXPECT_EQ(screen_cells(), before);
    put_text("ABCDEF", 25, 78, 0x07);
    EXPECT_EQ(row_text(25, 78, 80), "ABC");
    EXPECT_EQ(get_char(26, 1), 0);
}

TEST_F(CellTest, ColourSwapsAndReverse) {
    EXPECT_EQ(reverse_attr(0x1F), 0x71);  // intensity lost
    EXPECT_EQ(reverse_attr(0x8F), 0x78);  // blink becomes intensity
    EXPECT_EQ(reverse_attr(0x30), 0x03);
    put_cell('A', 4, 4, 0x9E);            // blink, bright yellow on blue
    swap_cell_colors(4, 4);
    EXPECT_EQ(cell_attr(4, 4), 0x69);     // blink dropped, intensity kept
    EXPECT_EQ(get_char(4, 4), 'A');
    swap_cell_colors(4, 4);
    EXPECT_EQ(cell_attr(4, 4), 0x1E);
    fill_cells(7, 1, 5, 'q', 0x30);
    swap_run_colors(7, 1, 3);             // count + 1 cells
    EXPECT_EQ(cell_attr(7, 4), 0x03);
    EXPECT_EQ(cell_attr(7, 5), 0x30);
    fill_cells(7, 10, 0, 'q', 0x30);
    EXPECT_EQ(get_char(7, 10), ' ');
}

TEST_F(CellTest, BackgroundColoursEveryWordDifferently) {
    bkg_screen("ab cd ", 1, 3);
    EXPECT_EQ(row_text(2), std::string(80, ' '));
    EXPECT_EQ(row_text(3, 1, 12), "ab cd ab cd ");
    // Blue background; black first, the blank raises the foreground, blue on blue is skipped.
    EXPECT_EQ(cell_attr(3, 1), 0x10);
    EXPECT_EQ(cell_attr(3, 2), 0x10);
    EXPECT_EQ(cell_attr(3, 3), 0x12);
    EXPECT_EQ(cell_attr(3, 4), 0x12);
    EXPECT_EQ(cell_attr(3, 6), 0x13);
    for (int c = 1; c <= 80; ++c) EXPECT_NE(cell_attr(25, c), 0x11) << c;
    EXPECT_EQ(get_char(25, 80), 'c');  // the text runs on from cell to cell: (22 * 80 + 79) mod 6 = 3

    bkg_screen("ab cd ", 0, 1);  // black: starts at blue foreground, never black on black
    EXPECT_EQ(cell_attr(1, 1), 0x01);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_NE(cell_attr(r, c) & 0x0F, 0) << r << "," << c;
}

TEST_F(CellTest, BackgroundColourEightOrMoreClearsToGreyBlanks) {
    for (int colour : {8, 100, 128}) {
        bkg_screen("xyz abc ", 1, 1);
        bkg_screen("xyz abc ", colour, 10);
        EXPECT_EQ(row_text(9, 1, 3), "xyz");
        for (int r = 10; r <= 25; ++r) {
            EXPECT_EQ(row_text(r), std::string(80, ' '));
            EXPECT_EQ(cell_attr(r, 40), 0x07);
        }
    }
}

}  // namespace
