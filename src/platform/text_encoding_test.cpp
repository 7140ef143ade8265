/*
 * Checks both conversions against literal byte strings: box drawing, symbols and line feeds one
 * way, and the other way a table of names that also holds malformed, overlong and surrogate
 * sequences.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEncoding, Cp437FormCharactersBecomeBoxDrawingAndLineFeedsStay) {
    EXPECT_EQ(cp437_to_utf8("\n  \xDA\xC4\xC2\xBF\n\xB3 x\xB3"), "\n  ┌─┬┐\n│ x│");
    // The first literal is split after F8 because a hex escape takes in every hex digit that
    // follows, and F is one.
    EXPECT_EQ(cp437_to_utf8("\xF8" "F \xE6m \xFD"), "°F µm ²");
    EXPECT_EQ(cp437_to_utf8(std::string("\x01\x1B", 2)), "☺←") << "control bytes are the PC glyphs";
    EXPECT_EQ(cp437_to_utf8(""), "");
}

TEST(TextEncoding, Utf8NamesAsCp437OneByteACharacter) {
    struct Case { std::string utf8; std::string cp437; };
    const Case cases[] = {
        {"CASE1.CAL", "CASE1.CAL"},
        {"café.cal", "caf\x82.cal"},
        {"Ωmega", "\xEAmega"},
        {"日本.cal", "??.cal"},                 // no CP437 form
        {"a\tb\x7F", "a?b?"},                   // control characters
        {"bad\xC3", "bad?"},                    // cut-off sequence
        {"\xE2\x82x", "??x"},                   // broken sequence: each byte
        {"\xC0\xAF", "??"},                     // overlong form
        {"\xED\xA0\x80", "???"},                // surrogate
        {"\xF0\x9F\x98\x80!", "?!"},            // four bytes, no CP437 form
    };
    for (const Case& c : cases) {
        // Names the input in a failure message, as all cases share one expectation.
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8_to_cp437(c.utf8, '?'), c.cp437);
    }
}

}  // namespace
