/*
 * Feeds byte bursts, curses function keys and clock times to KeyDecoder and compares the key codes
 * taken out with expected lists. The tests supply the time themselves as a millisecond argument,
 * so no test sleeps and delay boundaries can be hit to the millisecond. Table-driven tests cover
 * whole bursts, single tests cover the Esc delay, and a last pseudo-random test checks only that
 * codes stay in the program's ranges. Taking keys empties the decoder's queue, so a test that
 * reuses one decoder checks only what came since the last drain.
 */
#include "platform/key_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/curses_include.h"
#include "platform/keys.h"

namespace {

// Stands for a refused key in the expected lists; being negative, it cannot equal a key code.
constexpr int refused = -1;

// Takes keys until take() returns false, so the order of the result is the order of decoding. A
// refused key becomes -1 whatever its code field holds.
std::vector<int> drain(KeyDecoder& d) {
    std::vector<int> codes;
    DecodedKey k;
    while (d.take(k)) codes.push_back(k.kind == DecodedKey::Kind::refused ? refused : k.code);
    return codes;
}

// Bytes arriving together at t = 0, then a long quiet time.
std::vector<int> decode_burst(const std::string& bytes, KeyDecoder::HighBytes high = KeyDecoder::HighBytes::utf8) {
    KeyDecoder d(high);
    // The loop variable is unsigned char because plain char may be signed, and a byte such as 0xC3
    // must arrive as 195, not as a negative number.
    for (unsigned char b : bytes) d.byte(b, 0);
    // The pause has to be longer than esc_delay_ms, or a lone Esc at the end of a burst would
    // still be held back and missing from the result.
    d.idle(1000);
    return drain(d);
}

struct BurstCase {
    const char* what;
    std::string bytes;
    std::vector<int> codes;
};

TEST(KeyDecode, BytesTypedTogether) {
    // Literals such as "\x1b" "f" are split because a hex escape takes every hex digit that
    // follows, so "\x1bf" would be read as one escape. The Ctrl-@ case passes a length, since the
    // string would otherwise end at its zero byte. Alt codes are 1000 plus the lower-case letter
    // (f is 102, giving 1102), and 1000 alone is Alt with a key that has no code of its own. Ctrl
    // codes are 2000 plus the control byte, so 0x11 gives 2017.
    const BurstCase cases[] = {
        {"printable", "aZ~ ", {'a', 'Z', '~', ' '}},
        {"^H and DEL are Backspace", "\x08\x7f", {key_backspace, key_backspace}},
        {"^I is Tab", "\t", {key_tab}},
        {"^M and ^J are Enter", "\r\n", {key_enter, key_enter}},
        {"Ctrl letters", "\x01\x03\x11\x13\x1a", {2001, 2003, 2017, 2019, 2026}},
        {"Ctrl-\\ and Ctrl-@", std::string("\x1c\0", 2), {2028, 2000}},
        {"Esc alone", "\x1b", {key_esc}},
        {"Alt-F", "\x1b" "f", {1102}},
        {"Alt with Shift is the same letter", "\x1b" "F", {1102}},
        {"Alt-A and Alt-Z", "\x1b" "a\x1b" "z", {1097, 1122}},
        {"Alt digits, minus, equals", "\x1b" "1\x1b" "0\x1b-\x1b=", {1049, 1048, 1045, 1061}},
        {"Alt with another key", "\x1b.\x1b\x7f\x1b\r", {1000, 1000, 1000}},
        {"Ctrl is tested before Alt", "\x1b\x01", {2001}},
        {"Esc Esc is two Escs", "\x1b\x1b", {key_esc, key_esc}},
        {"Alt-[ alone", "\x1b[", {1000}},
        {"Alt-O alone", "\x1bO", {1111}},
        {"unknown CSI swallowed", "\x1b[1;5Xx\x1b[?1;2cy\x1b[99~z", {'x', 'y', 'z'}},
        {"unknown SS3 swallowed", "\x1bOzx", {'x'}},
        {"CSI cut by a control byte", "\x1b[1\r", {key_enter}},
        {"UTF-8 e acute", "\xc3\xa9", {0x82}},
        {"UTF-8 light shade", "\xe2\x96\x91", {0xB0}},
        {"no-break space", "\xc2\xa0", {0xFF}},
        {"Greek beta is the PC beta", "\xce\xb2", {0xE1}},
        {"Greek mu and micro sign", "\xce\xbc\xc2\xb5", {0xE6, 0xE6}},
        {"euro refused", "\xe2\x82\xac", {refused}},
        {"4-byte character refused", "\xf0\x9f\x98\x80", {refused}},
        {"glyph of a control code refused", "\xe2\x98\xba", {refused}},
        {"stray continuation byte", "\x80" "a", {refused, 'a'}},
        {"invalid lead bytes", "\xc0\xaf\xff", {refused, refused, refused}},
        {"overlong 3-byte form", "\xe0\x80\xaf", {refused}},
        {"surrogate", "\xed\xa0\x80", {refused}},
        {"cut character, next byte kept", "\xc3" "A", {refused, 'A'}},
        {"Alt with a non-ASCII key", "\x1b\xc3\xa9", {1000}},
    };
    for (const BurstCase& c : cases) EXPECT_EQ(decode_burst(c.bytes), c.codes) << c.what;
}

// The forms terminals send for the cursor, editing and function keys, decoded
// whatever the terminfo entry names (tmux sends ESC [ 1 ~ for Home where
// xterm-256color's terminfo says ESC O H).
TEST(KeyDecode, CommonControlSequences) {
    // The number after the semicolon is 1 plus a sum of modifiers: Shift 1, Alt 2, Ctrl 4, Meta 8.
    // So 2 is Shift, 3 Alt, 5 Ctrl, and 7 Alt with Ctrl, where Ctrl wins and gives 2000; 9 is Meta
    // alone and leaves plain Home. Shift changes the code of function keys only: Shift-F1 is 255 +
    // 84 = 339, while Shift-Home stays key_home.
    const BurstCase cases[] = {
        {"Home", "\x1b[1~\x1b[7~\x1b[H\x1bOH", {key_home, key_home, key_home, key_home}},
        {"End", "\x1b[4~\x1b[8~\x1b[F\x1bOF", {key_end, key_end, key_end, key_end}},
        {"arrows", "\x1b[A\x1b[B\x1bOC\x1bOD", {key_up, key_down, key_right, key_left}},
        {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key_ins, key_del, key_pgup, key_pgdn}},
        {"F1-F4 both forms", "\x1bOP\x1bOS\x1b[11~\x1b[14~", {key_f1, key_f4, key_f1, key_f4}},
        {"F5-F12", "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {key_f5, key_f6, key_f10, 388, 389}},
        {"Shift-Tab, keypad Enter", "\x1b[Z\x1bOM", {key_shift_tab, key_enter}},
        {"Shift is the plain key", "\x1b[1;2H\x1b[3;2~", {key_home, key_del}},
        {"Shift with function keys", "\x1b[1;2P\x1b[21;2~\x1b[24;2~", {255 + 84, 255 + 93, 255 + 136}},
        {"Alt and Ctrl", "\x1b[1;3F\x1b[1;5A\x1b[5;7~\x1b[1;9H", {1000, 2000, 2000, key_home}},
        {"the letters after a sequence are typed", "\x1b[1~ab", {key_home, 'a', 'b'}},
        {"ESC [ M is a mouse report, not Enter", "\x1b[M", {}},
        {"F13 and a bad number are no keys", "\x1b[25~\x1b[1;5;5H\x1b[2H\x1b[123~", {}},
    };
    for (const BurstCase& c : cases) EXPECT_EQ(decode_burst(c.bytes), c.codes) << c.what;
}

// A sequence cut off part-way ends at the Esc delay as a whole: a key typed
// later is that key, not the end of the old sequence.
TEST(KeyDecode, CutOffSequenceEndsAtTheDelay) {
    // before_key holds what the cut sequence itself yields. ESC [ alone still counts as Alt-[ and
    // gives 1000, but once a parameter such as 1 has followed, the sequence yields nothing.
    const struct {
        const char* what;
        std::string start;
        std::vector<int> before_key;
    } cases[] = {
        {"ESC [ 1 ;", "\x1b[1;", {}},
        {"ESC [ 1", "\x1b[1", {}},
        {"ESC [", "\x1b[", {1000}},
        {"ESC O", "\x1bO", {alt_key('o')}},
        {"ESC", "\x1b", {key_esc}},
    };
    for (const auto& c : cases) {
        // The delay must end the sequence both when idle() reports the time and when the late byte
        // is the first call to show that it has passed.
        for (bool idle_between : {false, true}) {
            KeyDecoder d;
            for (unsigned char b : c.start) d.byte(b, 0);
            if (idle_between) d.idle(1000);  // the wait for a key saw the delay run out
            d.byte('x', 1500);
            std::vector<int> want = c.before_key;
            want.push_back('x');
            EXPECT_EQ(drain(d), want) << c.what << (idle_between ? " (idle)" : " (no idle)");
        }
    }
}

// In meta mode the high bit means Alt: 0xE6 less 0x80 is 0x66, the letter f, so the code is 1102.
// 0x83 leaves control byte 3, and Ctrl wins over Alt, giving 2003.
TEST(KeyDecode, MetaBytesAreAlt) {
    using H = KeyDecoder::HighBytes;
    EXPECT_EQ(decode_burst("\xe6", H::meta), std::vector<int>{1102});
    EXPECT_EQ(decode_burst("\xb1", H::meta), std::vector<int>{1049});
    EXPECT_EQ(decode_burst("\x83", H::meta), std::vector<int>{2003});
}

TEST(KeyDecode, EscDelay) {
    KeyDecoder d;
    d.byte(27, 1000);
    // Ten milliseconds of the delay have passed at 1010, so the caller may wait only for the rest.
    EXPECT_EQ(d.wait_limit_ms(1010), esc_delay_ms - 10);
    d.idle(1000 + esc_delay_ms - 1);
    EXPECT_TRUE(drain(d).empty()) << "Esc is held back while a second byte may still come";
    // The boundary is inclusive: Esc is released when exactly esc_delay_ms has passed, not one
    // millisecond later.
    d.idle(1000 + esc_delay_ms);
    EXPECT_EQ(drain(d), std::vector<int>{key_esc});
    // With nothing held back there is no deadline, and -1 lets the caller wait without limit.
    EXPECT_EQ(d.wait_limit_ms(2000), -1);

    d.byte(27, 3000);
    d.byte('f', 3000 + esc_delay_ms - 1);
    EXPECT_EQ(drain(d), std::vector<int>{1102}) << "a byte inside the delay makes Alt";

    d.byte(27, 4000);
    d.byte('f', 4000 + esc_delay_ms);
    EXPECT_EQ(drain(d), (std::vector<int>{key_esc, 'f'})) << "a byte after the delay is typed on its own";
}

TEST(KeyDecode, EscBeforeFunctionKey) {
    KeyDecoder d;
    d.byte(27, 0);
    d.function_key(KEY_LEFT, "", 5);
    // A function key inside the delay joins the Esc as Alt. Arrow keys have no Alt code of their
    // own, so the result is the bare base 1000.
    EXPECT_EQ(drain(d), std::vector<int>{key_alt_base});
    d.byte(27, 100);
    d.function_key(KEY_LEFT, "", 100 + esc_delay_ms + 5);
    EXPECT_EQ(drain(d), (std::vector<int>{key_esc, key_left}));
    d.byte(27, 200);
    d.function_key(KEY_MAX + 7, "kLFT5", 201);
    EXPECT_EQ(drain(d), std::vector<int>{key_ctrl_base}) << "Ctrl wins over Alt";
}

TEST(KeyDecode, CursesFunctionKeys) {
    struct Case {
        int curses;
        const char* name;
        int code;
    };
    // Curses numbers shifted function keys on from F12: F13 is Shift-F1 (339), F25 Ctrl-F1 (2000)
    // and F49 Alt-F1 (1000). Codes above KEY_MAX have no fixed meaning, so there the name decides:
    // its last digit is the modifier number, as in kLFT5 for Ctrl-Left. A name without that digit,
    // such as kUP, gives key_none.
    const Case cases[] = {
        {KEY_F(1), "", key_f1},          {KEY_F(10), "", key_f10},        {KEY_F(11), "", 388},
        {KEY_F(12), "", 389},            {KEY_F(13), "", 339},            {KEY_F(22), "", 348},
        {KEY_F(25), "", 2000},           {KEY_F(49), "", 1000},           {KEY_HOME, "", key_home},
        {KEY_UP, "", key_up},            {KEY_PPAGE, "", key_pgup},       {KEY_LEFT, "", key_left},
        {KEY_RIGHT, "", key_right},      {KEY_END, "", key_end},          {KEY_DOWN, "", key_down},
        {KEY_NPAGE, "", key_pgdn},       {KEY_IC, "", key_ins},           {KEY_DC, "", key_del},
        {KEY_BTAB, "", key_shift_tab},   {KEY_BACKSPACE, "", key_backspace}, {KEY_ENTER, "", key_enter},
        {KEY_SLEFT, "", key_left},       {KEY_SF, "", key_down},          {KEY_A1, "", key_home},
        {KEY_C3, "", key_pgdn},          {KEY_MOUSE, "", key_none},       {KEY_RESIZE, "", key_none},
        {KEY_MAX + 1, "kLFT5", 2000},    {KEY_MAX + 2, "kUP3", 1000},     {KEY_MAX + 3, "kDC2", key_del},
        {KEY_MAX + 4, "kRIT7", 2000},    {KEY_MAX + 5, "kHOM4", 1000},    {KEY_MAX + 6, "kxIN", key_none},
        {KEY_MAX + 7, "kUP", key_none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(function_key_code(c.curses, c.name), c.code) << c.curses << " " << c.name;
        KeyDecoder d;
        d.function_key(c.curses, c.name, 0);
        std::vector<int> want;
        // key_none must queue nothing at all, rather than a key with code 0.
        if (c.code != key_none) want.push_back(c.code);
        EXPECT_EQ(drain(d), want) << c.curses << " " << c.name;
    }
}

}  // namespace

namespace {

// Accepts 1 to 255, 270, 314 to 391, 1000 to 1122 and 2000 to 2031. key_none is outside these
// ranges, so a queued 0 fails the test.
bool is_program_key(int code) {
    return (code >= 1 && code <= 255) || code == key_shift_tab || (code >= 255 + 59 && code <= 255 + 136) ||
           (code >= key_alt_base && code <= key_alt_base + 'z') || (code >= key_ctrl_base && code <= key_ctrl_base + 31);
}

// Random input (bytes, control sequences, function keys, pauses) never
// yields a code outside the program's key ranges, and once the terminal is
// quiet nothing stays pending but the rest of a UTF-8 character.
TEST(KeyDecode, RandomInputGivesOnlyProgramKeys) {
    // The fixed seed makes each execution produce the same input, so a run number in a failure
    // message can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat with short periods, so the result is taken from
        // bits 16 to 30, giving 0 to 32767.
        return (seed >> 16) & 0x7FFF;
    };
    for (int run = 0; run < 2000; ++run) {
        KeyDecoder d(run % 5 == 0 ? KeyDecoder::HighBytes::meta : KeyDecoder::HighBytes::utf8);
        uint64_t now = 0;
        for (int i = 0; i < 40; ++i) {
            now += next() % 40;
            // Of 16 picks, one is a function key, one a pause, two are Esc and twelve a random
            // byte; the extra Escs make sequences and Alt keys frequent.
            unsigned pick = next() % 16;
            // The range runs 39 past KEY_MAX, so that codes decided by the name are drawn too.
            if (pick == 0) d.function_key(KEY_MIN + static_cast<int>(next() % (KEY_MAX - KEY_MIN + 40)), "kUP5", now);
            else if (pick == 1) d.idle(now);
            else if (pick < 4) d.byte(27, now);
            else d.byte(static_cast<unsigned char>(next() & 0xFF), now);
        }
        d.idle(now + 1000);
        for (int code : drain(d))
            if (code != refused) {
                ASSERT_TRUE(is_program_key(code)) << code << " in run " << run;
            }
        // Even when an unfinished UTF-8 character remains, it must set no deadline, so the limit
        // is -1.
        int limit = d.wait_limit_ms(now + 1000);
        EXPECT_EQ(limit, -1) << "run " << run;
    }
}

}  // namespace
