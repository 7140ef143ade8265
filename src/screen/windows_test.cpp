/*
 * Checks windows and frames by reading characters and attributes back from the emulated text
 * screen. The window tests open a window over a patterned screen, look at single cells, close it
 * and compare the whole screen with a copy taken before. Others draw frames, titles and divider
 * lines and compare the code page 437 characters at corners, edges and crossings. Rows and columns
 * count from 1, while a copied screen is indexed from 0 as (row - 1) * 80 + column - 1, with the
 * attribute in the high byte.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

class WindowTest : public HeadlessTest {
protected:
    // Every cell different, so a misplaced restore cannot go unnoticed.
    void SetUp() override {
        HeadlessTest::SetUp();
        // The attribute repeats after 128 cells and the character after 90, so the pair repeats
        // only after 5760 cells, more than the 2000 of a screen of 25 rows by 80 columns.
        for (std::size_t i = 0; i < video.cells.size(); ++i)
            video.cells[i] = static_cast<uint16_t>(((i * 7 + 3) & 0x7F) << 8 | ('!' + i % 90));
    }
};

TEST_F(WindowTest, CornerWindowSavesAndRestoresItsShadowExactly) {
    auto before = screen_cells();
    Window w;
    // The frame ends at row 24 and column 78, so the shadow just fits into row 25 and columns 79
    // and 80.
    window_dn(1, w, 20, 60, 24, 78, 0x30, true);
    EXPECT_EQ(w.save.size(), static_cast<std::size_t>((24 - 20 + 2) * (78 - 60 + 3)));
    EXPECT_EQ(get_char(20, 60), 0xDA);
    EXPECT_EQ(get_char(24, 78), 0xD9);
    EXPECT_EQ(get_char(22, 61), ' ');
    EXPECT_EQ(get_attr(22, 61), 0x30);
    // The shadow darkens the cells at row 25 and columns 79-80, keeping their characters.
    EXPECT_EQ(get_attr(25, 80), 0x08);
    EXPECT_EQ(get_char(25, 80), before[24 * 80 + 79] & 0xFF);
    EXPECT_EQ(get_attr(21, 79), 0x08);
    EXPECT_EQ(get_attr(25, 61), before[24 * 80 + 60] >> 8);  // left of the shadow's start
    EXPECT_EQ(get_attr(20, 79), before[19 * 80 + 78] >> 8);  // above the shadow
    window_up(w);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(w.save.empty());
    // A second close changes nothing.
    put_cell('X', 22, 70, 0x07);
    auto after = screen_cells();
    window_up(w);
    EXPECT_EQ(screen_cells(), after);
}

TEST_F(WindowTest, AttributeZeroDrawsNothingAndNineIsSeven) {
    auto before = screen_cells();
    Window w;
    // The shadow is asked for too, but attribute 0 suppresses it along with the box; only the save
    // takes place.
    window_dn(2, w, 5, 5, 10, 30, 0, true);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_FALSE(w.save.empty());
    window_up(w);
    window_dn(2, w, 5, 5, 10, 30, 9, false);
    EXPECT_EQ(get_attr(7, 10), 0x07);
    EXPECT_EQ(get_char(5, 5), 0xC9);
    EXPECT_EQ(get_char(10, 30), 0xBC);
    window_up(w);
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(WindowTest, FrameStylesUseTheirPieces) {
    struct Case { int style; int tl, h, v, br; };
    // Each entry lists a style, then the top left corner, the horizontal and vertical pieces and
    // the bottom right corner. Styles 3 and 4 mix single and double lines.
    const Case cases[] = {
        {0, 0x20, 0x20, 0x20, 0x20}, {1, 0xDA, 0xC4, 0xB3, 0xD9}, {2, 0xC9, 0xCD, 0xBA, 0xBC},
        {3, 0xD5, 0xCD, 0xB3, 0xBE}, {4, 0xD6, 0xC4, 0xBA, 0xBD}, {5, 0xDB, 0xDB, 0xDB, 0xDB},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        draw_box(k.style, 2, 2, 6, 12, 0x1F, false);
        EXPECT_EQ(get_char(2, 2), k.tl);
        EXPECT_EQ(get_char(2, 7), k.h);
        EXPECT_EQ(get_char(6, 7), k.h);
        EXPECT_EQ(get_char(4, 2), k.v);
        EXPECT_EQ(get_char(4, 12), k.v);
        EXPECT_EQ(get_char(6, 12), k.br);
        EXPECT_EQ(get_char(4, 7), ' ');
    }
}

TEST_F(WindowTest, TitleHangsBetweenTees) {
    Window w;
    window_dn(1, w, 3, 10, 8, 30, 0x30, false);
    // The tees stand at columns 17 and 24, with a blank on either side of the title in columns 19
    // to 22. Column 16 still shows the plain frame line.
    window_title(1, w, "ABCD", 0x34);
    // d = (30 - 10 - 4) / 2 = 8
    EXPECT_EQ(row_text(3, 17, 24), "\xB4 ABCD \xC3");
    EXPECT_EQ(cell_attr(3, 20), 0x34);
    EXPECT_EQ(get_char(3, 16), 0xC4);
    window_up(w);

    window_dn(1, w, 3, 10, 8, 30, 0x30, false);
    // Style 6 puts horizontal line pieces where style 1 puts the tees.
    window_title(6, w, "ABCD", 0x34);
    EXPECT_EQ(row_text(3, 17, 24), "\xC4 ABCD \xC4");
    window_up(w);
}

TEST_F(WindowTest, TitleNotShorterThanTheInnerWidthIsNotDrawn) {
    draw_box(1, 3, 10, 8, 20, 0x30, false);
    std::string top = row_text(3, 10, 20);
    // Columns 10 to 20 leave 9 columns inside the frame, and the title has 10 characters. The call
    // leaves the frame as it was, writes its report at rows 12 and 13 and puts the cursor back at
    // row 12, column 1.
    window_title(1, 3, 10, 20, "0123456789", 0x30);
    EXPECT_EQ(row_text(3, 10, 20), top);
    EXPECT_EQ(row_text(12).substr(0, 47), "ERROR - illegal function call in window_title()");
    EXPECT_EQ(row_text(13).substr(0, 50), "The title string length exceeded the window width.");
    int r = 0, c = 0;
    get_csr(r, c);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(c, 1);
}

TEST_F(WindowTest, DividerLinesCrossEachOther) {
    clear_screen();
    draw_box(2, 2, 2, 12, 40, 0x07, false);
    // The horizontal line runs along row 6 from column 2 to 40, the vertical one down column 20
    // from row 2 to 12. Their ends become tees in the frame, and they meet in a cross at row 6,
    // column 20.
    draw_hline(2, 2, 40, 6, 0x07);
    draw_vline(2, 2, 12, 20, 0x07);
    EXPECT_EQ(get_char(6, 2), 0xCC);
    EXPECT_EQ(get_char(6, 40), 0xB9);
    EXPECT_EQ(get_char(2, 20), 0xCB);
    EXPECT_EQ(get_char(12, 20), 0xCA);
    EXPECT_EQ(get_char(6, 20), 0xCE);
    EXPECT_EQ(get_char(9, 20), 0xBA);
    EXPECT_EQ(get_char(6, 30), 0xCD);
}

}  // namespace
