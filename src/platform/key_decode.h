// Key decoding: terminal input (bytes and the function-key codes of curses)
// folded into the program's key codes (platform/keys.h), the way the PC
// keyboard reported them:
//
//   bytes 32-126              the character
//   ^H and 127                Backspace 8      ^I Tab 9
//   ^M and ^J                 Enter 13         ^[ (alone) Esc 27
//   other control bytes       Ctrl: 2000 + byte (Ctrl-A 2001, Ctrl-C 2003,
//                             Ctrl-\ 2028, Ctrl-Z 2026; Ctrl-@ 2000)
//   ESC + byte within the     Alt: 1000 + the letter (lower case), digit,
//   Esc delay, or a meta byte "-" or "="; 1000 for any other key; Ctrl is
//                             tested first, so ESC ^A is still Ctrl-A 2001
//   UTF-8 character           its CP437 code when it has one (0x80-0xFF),
//                             otherwise refused (the caller beeps)
//   function keys of curses   F1-F10 314-323, Home 326, Up 327, PgUp 328,
//                             Left 330, Right 332, End 334, Down 335,
//                             PgDn 336, Ins 337, Del 338, Shift-Tab 270,
//                             KEY_BACKSPACE 8, KEY_ENTER 13 (full table in
//                             key_decode.cpp); keys with Ctrl 2000, with Alt
//                             1000, with Shift alone the plain key
//
//   control sequences         the common forms of the cursor, editing and
//                             function keys are decoded whatever terminfo
//                             says (ESC [ 1 ~ and ESC [ H and ESC O H are
//                             all Home; table in key_decode.cpp), with the
//                             xterm modifier parameter as above
//
// An Esc alone becomes Esc once esc_delay_ms has passed without another byte,
// and a sequence cut off part-way ends there as a whole: the next byte, however
// late, is a key of its own.  Unknown control sequences (ESC [ ... final,
// ESC O x) are swallowed rather than typed as text.  Time is an input, so the decoder runs without a
// terminal: feed it bytes and keys with the clock reading, call idle() when
// nothing came, and take() the decoded keys.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

inline constexpr int esc_delay_ms = 25;

struct DecodedKey {
    enum class Kind { key, refused };
    Kind kind = Kind::key;
    int code = 0;  // the key code, for Kind::key
};

class KeyDecoder {
public:
    // How bytes 0x80-0xFF are read: as UTF-8 (the usual terminal), or as
    // Alt + (byte - 0x80) from a terminal that sends meta bytes.
    enum class HighBytes { utf8, meta };

    explicit KeyDecoder(HighBytes high = HighBytes::utf8) : high_(high) {}

    // One byte read from the terminal.
    void byte(unsigned char b, uint64_t now_ms);
    // One function-key code of curses (KEY_MIN and above); for codes above
    // KEY_MAX, name is its keyname() ("kLFT5"), otherwise it is ignored.
    void function_key(int code, std::string_view name, uint64_t now_ms);
    // Nothing arrived: settles a pending Esc (or cut-off sequence) whose
    // delay has passed.
    void idle(uint64_t now_ms);
    // Milliseconds until idle() would settle what is pending; -1 when
    // nothing is pending.
    int wait_limit_ms(uint64_t now_ms) const;

    // The next decoded key, oldest first; false when there is none.
    bool take(DecodedKey& out);

private:
    enum class State { ground, esc, csi, ss3, utf8 };

    void ground_byte(unsigned char b, uint64_t now_ms, bool alt);
    void settle();
    void end_sequence(char final);
    void emit(int code) { out_.push_back({DecodedKey::Kind::key, code}); }
    void refuse() { out_.push_back({DecodedKey::Kind::refused, 0}); }

    HighBytes high_;
    State state_ = State::ground;
    uint64_t since_ = 0;       // when the pending state began
    bool utf8_alt_ = false;    // the character being assembled had ESC before it
    int utf8_left_ = 0;
    int utf8_length_ = 0;
    char32_t utf8_cp_ = 0;
    int csi_length_ = 0;
    char csi_params_[32] = {};
    std::deque<DecodedKey> out_;
};

// The key code of a byte typed without Alt (0-127), and with Alt.
int plain_byte_key(unsigned char b);
int alt_byte_key(unsigned char b);
// The key code of a curses function key (name used above KEY_MAX), or
// key_none for a key the program does not know.
int function_key_code(int code, std::string_view name);
