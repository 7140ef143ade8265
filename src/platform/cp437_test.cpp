/*
 * Checks the character tables in three directions: code to Unicode by indexing cp437_unicode,
 * Unicode to code through unicode_to_cp437, and code to a line-drawing or ASCII substitute through
 * narrow_glyph. Loops over code ranges hold the general rules, while small case tables pin single
 * values. The tests share no state and can run in any order.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, EveryCodeRoundTrips) {
    // Starts at 1 because 0x00 and 0x20 both show a blank, and the way back from a blank gives
    // 0x20; code 0 would fail the comparison.
    for (int code = 1; code < 256; ++code) {
        std::optional<uint8_t> back = unicode_to_cp437(cp437_unicode[static_cast<std::size_t>(code)]);
        // Must be the fatal form: the next line dereferences back, which is undefined for an empty
        // optional.
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code) << std::hex << code;
    }
}

TEST(Cp437, PcGlyphs) {
    struct Case {
        int code;
        char32_t unicode;
    };
    const Case cases[] = {
        {0x00, U' '},     {0x01, U'\u263A'}, {0x0F, U'\u263C'}, {0x1F, U'\u25BC'}, {0x41, U'A'},
        {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x82, U'\u00E9'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'},
        {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'},
        {0xEA, U'\u03A9'}, {0xF8, U'\u00B0'}, {0xFD, U'\u00B2'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp437_unicode[static_cast<std::size_t>(c.code)], c.unicode) << std::hex << c.code;
    for (int code = 0x20; code < 0x7F; ++code)
        EXPECT_EQ(cp437_unicode[static_cast<std::size_t>(code)], static_cast<char32_t>(code));
}

TEST(Cp437, TypedCharacters) {
    EXPECT_EQ(unicode_to_cp437(U' '), 0x20) << "the blank is 0x20, never 0x00";
    EXPECT_EQ(unicode_to_cp437(U'\u03B2'), 0xE1);  // Greek beta
    // 0xE6 decodes to U+00B5, so a typed U+03BC comes back as another code point; only the trip
    // from code to Unicode and back is exact.
    EXPECT_EQ(unicode_to_cp437(U'\u03BC'), 0xE6);  // Greek mu
    EXPECT_EQ(unicode_to_cp437(U'\u2126'), 0xEA);  // ohm sign
    EXPECT_FALSE(unicode_to_cp437(U'\u20AC').has_value());  // euro
    EXPECT_FALSE(unicode_to_cp437(U'\0').has_value());
    // Lies above the whole table, so the search returns end(), which must be tested before an
    // entry is read.
    EXPECT_FALSE(unicode_to_cp437(U'\U0001F600').has_value());
}

// Without Unicode every frame piece is the alternate-character-set piece of
// its shape (double lines drawn single), the shades are the checker board,
// and everything else has a printable ASCII look-alike.
TEST(Cp437, NarrowGlyphs) {
    struct Case {
        int code;
        char acs;
        char ascii;
    };
    const Case cases[] = {
        {0xDA, 'l', 0}, {0xC9, 'l', 0}, {0xBF, 'k', 0}, {0xBB, 'k', 0}, {0xC0, 'm', 0}, {0xBC, 'j', 0},
        {0xC4, 'q', 0}, {0xCD, 'q', 0}, {0xB3, 'x', 0}, {0xBA, 'x', 0}, {0xC3, 't', 0}, {0xB9, 'u', 0},
        {0xD1, 'w', 0}, {0xCA, 'v', 0}, {0xC5, 'n', 0}, {0xCE, 'n', 0}, {0xB0, 'a', 0}, {0xB1, 'a', 0},
        {0xB2, 'h', 0}, {0xDB, '0', 0}, {0x41, 0, 'A'}, {0x20, 0, ' '}, {0x00, 0, ' '}, {0x82, 0, 'e'},
        {0xE1, 0, 'B'}, {0xE6, 0, 'u'}, {0xF8, 0, 'o'}, {0xF1, 0, '+'}, {0xFF, 0, ' '}, {0x10, 0, '>'},
        {0x7F, 0, '^'},
    };
    for (const Case& c : cases) {
        const NarrowGlyph g = narrow_glyph(static_cast<uint8_t>(c.code));
        EXPECT_EQ(g.acs, c.acs) << std::hex << c.code;
        // For a code with a line-drawing letter, the 0 in the ascii column is a filler and is not
        // compared.
        if (c.acs == 0) {
            EXPECT_EQ(g.ascii, c.ascii) << std::hex << c.code;
        }
    }
    for (int code = 0; code < 256; ++code) {
        const NarrowGlyph g = narrow_glyph(static_cast<uint8_t>(code));
        if (g.acs == 0) {
            EXPECT_TRUE(g.ascii >= 0x20 && g.ascii < 0x7F) << std::hex << code;
        }
    }
    // Each piece of the six frame styles draws as the same shape.
    const char shapes[] = {'l', 'k', 'm', 'j', 'x', 'q', 't', 'u', 'w', 'v', 'n'};
    // Columns follow the order of shapes, so the two must change together: column 0 holds 0xDA,
    // 0xC9, 0xD5 and 0xD6, which must all give 'l'.
    const int frames[4][11] = {
        {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4, 0xC3, 0xB4, 0xC2, 0xC1, 0xC5},
        {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD, 0xCC, 0xB9, 0xCB, 0xCA, 0xCE},
        {0xD5, 0xB8, 0xD4, 0xBE, 0xB3, 0xCD, 0xC6, 0xB5, 0xD1, 0xCF, 0xD8},
        {0xD6, 0xB7, 0xD3, 0xBD, 0xBA, 0xC4, 0xC7, 0xB6, 0xD2, 0xD0, 0xD7},
    };
    for (const auto& frame : frames)
        for (int piece = 0; piece < 11; ++piece)
            EXPECT_EQ(narrow_glyph(static_cast<uint8_t>(frame[piece])).acs, shapes[piece]) << std::hex << frame[piece];
}
