#include "platform/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, EveryCodeRoundTrips) {
    for (int code = 1; code < 256; ++code) {
        std::optional<uint8_t> back = unicode_to_cp437(cp437_unicode[static_cast<std::size_t>(code)]);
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
    EXPECT_EQ(unicode_to_cp437(U'\u03BC'), 0xE6);  // Greek mu
    EXPECT_EQ(unicode_to_cp437(U'\u2126'), 0xEA);  // ohm sign
    EXPECT_FALSE(unicode_to_cp437(U'\u20AC').has_value());  // euro
    EXPECT_FALSE(unicode_to_cp437(U'\0').has_value());
    EXPECT_FALSE(unicode_to_cp437(U'\U0001F600').has_value());
}
