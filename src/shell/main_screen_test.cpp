// The frame of the main calculation screen, row by row.
#include <gtest/gtest.h>

#include <string>

#include "config/settings.h"
#include "record/fixed_text.h"
#include "shell/main_screen.h"
#include "testing/headless_fixture.h"

namespace {

// Builds an expected row from runs of one character and literal texts.
struct RowBuilder {
    // The row built so far. The tests read it directly at the end of a chain, and its length must
    // equal the span that row_text returns.
    std::string s;
    // Takes the code as an int because the drawing characters lie above 0x7F, outside a signed
    // char; the cast keeps the byte. Returning the builder lets the calls be chained from left to
    // right, as the row reads on the screen.
    RowBuilder& run(int count, int ch) {
        s.append(static_cast<std::size_t>(count), static_cast<char>(ch));
        return *this;
    }
    RowBuilder& text(const std::string& t) {
        s += t;
        return *this;
    }
};

// Shading and line-drawing characters of code page 437, one byte to a cell.
constexpr int shade = 0xB0, vert = 0xB3, horiz = 0xC4, ltee = 0xC3, rtee = 0xB4, ttee = 0xC2, cross = 0xC5;

class MainFrameTest : public HeadlessTest {};

// The runs and texts of a full row must add up to 80 cells: row 2 is 29 + 22 + 29. When a title
// changes its length, the runs beside it have to take up the difference.
TEST_F(MainFrameTest, RowsOfTheFrameAreComposedAsDrawn) {
    draw_main_frame();
    // Row 2: light shade with the program title in the middle.
    EXPECT_EQ(row_text(2), RowBuilder{}.run(29, shade).text(" Quorvel Version 1.14 ").run(29, shade).s);
    // Row 3: the tag line labels between the dividers at columns 20 and 54.
    EXPECT_EQ(row_text(3), RowBuilder{}
                               .run(1, vert).text(" TAG").run(14, ' ').run(1, vert).text(" SERV")
                               .run(28, ' ').run(1, vert).text(" LINE").run(20, ' ').run(1, vert).s);
    // Row 4: the window titles over the dividing line.
    EXPECT_EQ(row_text(4), RowBuilder{}
                               .run(1, ltee).run(7, horiz).text(" Fluid Data ").run(7, horiz).run(1, ttee)
                               .run(4, horiz).text(" Meter/Pipe Data ").run(4, horiz).run(1, cross)
                               .run(2, horiz).text(" Calculated Results ").run(3, horiz).run(1, rtee).s);
    // Checked only up to the divider at column 28, since this title line belongs to the left
    // window: 1 + 7 + 13 + 6 + 1 = 28.
    EXPECT_EQ(row_text(15, 1, 28), RowBuilder{}.run(1, ltee).run(7, horiz).text(" Sizing Data ")
                                       .run(6, horiz).run(1, rtee).s);
    // The dividing line ends at column 54 with a right tee, because the results window runs on
    // past row 19 without a title there.
    EXPECT_EQ(row_text(19), RowBuilder{}
                                .run(1, ltee).run(9, horiz).text(" Factors ").run(8, horiz).run(1, cross)
                                .run(4, horiz).text(" Base Conditions ").run(4, horiz).run(1, rtee)
                                .run(25, ' ').run(1, vert).s);
    EXPECT_EQ(row_text(24), RowBuilder{}.run(1, vert).text(" Quality Corr").run(13, ' ').run(1, vert)
                                .text(" Patm").run(20, ' ').run(1, vert).run(25, ' ').run(1, vert).s);
    EXPECT_EQ(row_text(25), std::string(80, static_cast<char>(shade)));
}

TEST_F(MainFrameTest, LabelsStandAtTheirPlaces) {
    settings.unit_system = 1;
    // The label must be set before the frame is drawn, as drawing copies it to the screen. It is
    // expected at column 50, padded to three cells.
    set_text(settings.unit_label[q_pipe][1], "mm");
    draw_main_frame();
    struct Label {
        int row, col;
        std::string text;
    };
    const Label labels[] = {
        {5, 3, "State"},          {6, 3, "Fluid"},           {20, 3, "Manometer"},
        {21, 3, "Drain/Vent"},    {22, 3, "Wat Vap Corr"},   {23, 3, "Sat Liq Corr"},
        {5, 30, "Meter Type"},    {6, 30, "Meter Style:"},   {8, 30, "Tap Style:"},
        {10, 30, "Meter Mat'l"},  {11, 30, "Nom Pipe Dia        mm "},
        {12, 30, "Schedule"},     {13, 30, "Pipe I.D.           mm "},
        {14, 30, "Pipe Mat'l"},   {15, 30, "Calc:"},         {17, 30, "Standard:"},
        {20, 30, "Tap Location"}, {21, 30, "Pb"},            {22, 30, "Tb"},
        {23, 30, "dP ref @"},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(row_text(l.row, l.col, l.col + static_cast<int>(l.text.size()) - 1), l.text);
        // Tests the colour of the first cell of the label only.
        EXPECT_EQ(cell_attr(l.row, l.col), settings.attr_screen);
    }
    // Titles in the reverse of the screen colour, frames in the screen colour.
    EXPECT_EQ(cell_attr(4, 9), 0x30);
    EXPECT_EQ(cell_attr(2, 31), 0x30);
    EXPECT_EQ(cell_attr(2, 1), settings.attr_screen);
    EXPECT_EQ(cell_attr(16, 28), settings.attr_screen);
    EXPECT_EQ(video.at(16, 28) & 0xFF, vert);
    // The divider at column 28 stops above row 25, which stays shaded across its full width.
    EXPECT_EQ(video.at(25, 28) & 0xFF, shade);
}

}  // namespace
