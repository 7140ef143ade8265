/*
 * Checks how attribute bytes turn into a look, without needing a terminal. One test fixes which
 * palette the colour and pair counts lead to; the next runs all 256 bytes through the colour
 * palettes and turns each pair back into colours, so cell_look, pair_count and pair_colours must
 * agree with one another. The rest pin down the default pair, the look without colours and that of
 * the alert.
 */
#include "platform/cell_look.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Kept apart from the table in cell_look.cpp, so that a wrong entry there does not pass by
// agreeing with itself.
constexpr std::array<short, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

TEST(CellLook, PaletteFromTerminal) {
    struct Case {
        int colors, pairs;
        ColourDepth depth;
        bool avoid_pair0;
    };
    // Eight colours need 8 x 8 = 64 pairs, and one more to leave pair 0 unused, so 64 gives false
    // and 256 true. With 16 colours but only 64 pairs the 8-colour palette is chosen.
    const Case cases[] = {
        {0, 0, ColourDepth::mono, false},        {8, 64, ColourDepth::colour8, false},
        {8, 256, ColourDepth::colour8, true},    {16, 64, ColourDepth::colour8, false},
        {16, 128, ColourDepth::colour16, false}, {256, 32767, ColourDepth::colour16, true},
        {8, 32, ColourDepth::mono, false},
    };
    for (const Case& c : cases) {
        Palette p = choose_palette(c.colors, c.pairs);
        EXPECT_EQ(p.depth, c.depth) << c.colors << "/" << c.pairs;
        EXPECT_EQ(p.avoid_pair0, c.avoid_pair0) << c.colors << "/" << c.pairs;
        EXPECT_LE(pair_count(p), c.pairs);
    }
}

// Every attribute on every colour palette gets a pair in range whose colours
// are the attribute's, with the intensity bit as a bright colour or bold and
// the blink bit ignored.
TEST(CellLook, EveryAttributeGetsItsColours) {
    const Palette palettes[] = {{ColourDepth::colour8, false},
                                {ColourDepth::colour8, true},
                                {ColourDepth::colour16, false},
                                {ColourDepth::colour16, true}};
    for (const Palette& p : palettes) {
        for (int attr = 0; attr < 256; ++attr) {
            CellLook look = cell_look(static_cast<uint8_t>(attr), p);
            ASSERT_GE(look.pair, p.avoid_pair0 ? 1 : 0);
            ASSERT_LT(look.pair, pair_count(p));
            int fg = attr & 0x0F;
            int bg = (attr >> 4) & 0x07;
            bool sixteen = p.depth == ColourDepth::colour16;
            // pair_colours is not asked about pair 0, which holds the terminal's defaults; they
            // are taken to be grey (7) on black (0).
            PairColours c = look.pair == 0 ? PairColours{7, 0} : pair_colours(look.pair, p);
            short want_fg = static_cast<short>(ansi_of_pc[static_cast<std::size_t>(fg & 7)] + (sixteen && fg >= 8 ? 8 : 0));
            EXPECT_EQ(c.fg, want_fg) << std::hex << attr;
            EXPECT_EQ(c.bg, ansi_of_pc[static_cast<std::size_t>(bg)]) << std::hex << attr;
            EXPECT_EQ(look.bold, !sixteen && fg >= 8) << std::hex << attr;
            EXPECT_FALSE(look.reverse || look.underline);
            EXPECT_EQ(look.pair, cell_look(static_cast<uint8_t>(attr ^ 0x80), p).pair) << "blink ignored";
        }
    }
}

TEST(CellLook, GreyOnBlackIsTheDefaultPair) {
    EXPECT_EQ(cell_look(0x07, {ColourDepth::colour8, false}).pair, 0);
    // Without a spare pair, black on black moves to pair 7, the place that grey on black gave up.
    EXPECT_NE(cell_look(0x00, {ColourDepth::colour8, false}).pair, 0);
    EXPECT_EQ(cell_look(0x07, {ColourDepth::colour16, false}).pair, 0);
}

TEST(CellLook, Monochrome) {
    struct Case {
        int attr;
        bool reverse, bold, underline, dim;
    };
    // For example, 0x1F has background 1, hence reverse, and foreground 15, hence bold; its lower
    // three bits are 7, grey, so there is no underline. In 0x34 they are 4, a colour, and the
    // letter is underlined.
    const Case cases[] = {
        {0x07, false, false, false, false},  // grey on black
        {0x0F, false, true, false, false},   // bright white
        {0x03, false, false, false, false},  // screen labels
        {0x01, false, false, true, false},   // the monochrome underline attribute
        {0x08, false, false, false, true},   // shadow
        {0x30, true, false, false, false},   // menu
        {0x34, true, false, true, false},    // hot letter in a menu
        {0x1F, true, true, false, false},    // input field
        {0x4F, true, true, false, false},    // alert
        {0x70, true, false, false, false},
        {0xF0, true, false, false, false},   // blink ignored
    };
    for (const Case& c : cases) {
        CellLook look = cell_look(static_cast<uint8_t>(c.attr), {ColourDepth::mono, false, -1});
        EXPECT_EQ(look.pair, 0);
        EXPECT_EQ(look.reverse, c.reverse) << std::hex << c.attr;
        EXPECT_EQ(look.bold, c.bold) << std::hex << c.attr;
        EXPECT_EQ(look.underline, c.underline) << std::hex << c.attr;
        EXPECT_EQ(look.dim, c.dim) << std::hex << c.attr;
    }
}

// Without colours the alert attribute (whatever the settings make it) has
// a look no field, menu or label has: bold and underlined, not reversed.
TEST(CellLook, MonochromeAlertStandsOut) {
    // As an ordinary attribute 0x07 is plain, so it shows that the alert look does not depend on
    // the byte's colours.
    for (int alert : {0x4F, 0x1F, 0x07}) {
        const Palette mono{ColourDepth::mono, false, alert};
        const CellLook look = cell_look(static_cast<uint8_t>(alert), mono);
        EXPECT_TRUE(look.bold && look.underline && !look.reverse && !look.dim) << std::hex << alert;
        for (int other : {0x07, 0x03, 0x1F, 0x30, 0x34, 0x5F, 0x4F}) {
            // The alert's own attribute is bound to look the same.
            if (other == alert) continue;
            const CellLook o = cell_look(static_cast<uint8_t>(other), mono);
            EXPECT_FALSE(o.bold == look.bold && o.underline == look.underline && o.reverse == look.reverse)
                << std::hex << other << " looks like the alert " << alert;
        }
    }
    const Palette colour = choose_palette(256, 65536);
    // Both sides give 4 x 16 + 15 + 1 = 80, as alert_attr is read only in the mono branch of
    // cell_look.
    EXPECT_EQ(cell_look(0x4F, {colour.depth, colour.avoid_pair0, 0x4F}).pair, cell_look(0x4F, colour).pair)
        << "with colours the alert keeps its colour";
}

}  // namespace
