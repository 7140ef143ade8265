#include "platform/key_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/curses_include.h"
#include "platform/keys.h"

namespace {

constexpr int refused = -1;

std::vector<int> drain(KeyDecoder& d) {
    std::vector<int> codes;
    DecodedKey k;
    while (d.take(k)) codes.push_back(k.kind == DecodedKey::Kind::refused ? refused : k.code);
    return codes;
}

// Bytes arriving together at t = 0, then a long quiet time.
std::vector<int> decode_burst(const std::string& bytes, KeyDecoder::HighBytes high = KeyDecoder::HighBytes::utf8) {
    KeyDecoder d(high);
    for (unsigned char b : bytes) d.byte(b, 0);
    d.idle(1000);
    return drain(d);
}

struct BurstCase {
    const char* what;
    std::string bytes;
    std::vector<int> codes;
};

TEST(KeyDecode, BytesTypedTogether) {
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
        {"unknown CSI swallowed", "\x1b[1;5Px", {'x'}},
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

TEST(KeyDecode, MetaBytesAreAlt) {
    using H = KeyDecoder::HighBytes;
    EXPECT_EQ(decode_burst("\xe6", H::meta), std::vector<int>{1102});
    EXPECT_EQ(decode_burst("\xb1", H::meta), std::vector<int>{1049});
    EXPECT_EQ(decode_burst("\x83", H::meta), std::vector<int>{2003});
}

TEST(KeyDecode, EscDelay) {
    KeyDecoder d;
    d.byte(27, 1000);
    EXPECT_EQ(d.wait_limit_ms(1010), esc_delay_ms - 10);
    d.idle(1000 + esc_delay_ms - 1);
    EXPECT_TRUE(drain(d).empty()) << "Esc is held back while a second byte may still come";
    d.idle(1000 + esc_delay_ms);
    EXPECT_EQ(drain(d), std::vector<int>{key_esc});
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
        if (c.code != key_none) want.push_back(c.code);
        EXPECT_EQ(drain(d), want) << c.curses << " " << c.name;
    }
}

}  // namespace

namespace {

bool is_program_key(int code) {
    return (code >= 1 && code <= 255) || code == key_shift_tab || (code >= 255 + 59 && code <= 255 + 136) ||
           (code >= key_alt_base && code <= key_alt_base + 'z') || (code >= key_ctrl_base && code <= key_ctrl_base + 31);
}

// Random input (bytes, control sequences, function keys, pauses) never
// yields a code outside the program's key ranges, and once the terminal is
// quiet nothing stays pending but the rest of a UTF-8 character.
TEST(KeyDecode, RandomInputGivesOnlyProgramKeys) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int run = 0; run < 2000; ++run) {
        KeyDecoder d(run % 5 == 0 ? KeyDecoder::HighBytes::meta : KeyDecoder::HighBytes::utf8);
        uint64_t now = 0;
        for (int i = 0; i < 40; ++i) {
            now += next() % 40;
            unsigned pick = next() % 16;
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
        int limit = d.wait_limit_ms(now + 1000);
        EXPECT_EQ(limit, -1) << "run " << run;
    }
}

}  // namespace
