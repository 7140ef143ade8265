#include "platform/key_decode.h"

#include <array>

#include "platform/cp437.h"
#include "platform/curses_include.h"
#include "platform/keys.h"

namespace {

// Control bytes 0-31 typed without Alt.  Tab, Enter, Backspace and Esc keep
// their ASCII codes (the PC gave them for the dedicated keys, and a terminal
// cannot tell ^I from Tab); LF is the Enter of some terminals; the rest are
// Ctrl with the letter's number.
constexpr std::array<int, 32> control_byte_keys = [] {
    std::array<int, 32> t{};
    for (int b = 0; b < 32; ++b) t[static_cast<std::size_t>(b)] = key_ctrl_base + b;
    t[8] = key_backspace;
    t[9] = key_tab;
    t[10] = key_enter;
    t[13] = key_enter;
    t[27] = key_esc;
    return t;
}();

struct CursesKey {
    int curses;
    int code;
};

// curses key codes with a fixed number.  Shifted cursor keys give the plain
// key (the PC reported them so); the keypad corners are the keys printed on
// them; Find/Select are Home/End on terminals in VT220 mode.
constexpr std::array<CursesKey, 34> curses_keys = {{
    {KEY_BACKSPACE, key_backspace}, {KEY_ENTER, key_enter},  {KEY_BTAB, key_shift_tab},
    {KEY_HOME, key_home},           {KEY_UP, key_up},         {KEY_PPAGE, key_pgup},
    {KEY_LEFT, key_left},           {KEY_RIGHT, key_right},   {KEY_END, key_end},
    {KEY_DOWN, key_down},           {KEY_NPAGE, key_pgdn},    {KEY_IC, key_ins},
    {KEY_DC, key_del},              {KEY_SHOME, key_home},    {KEY_SR, key_up},
    {KEY_SPREVIOUS, key_pgup},      {KEY_SLEFT, key_left},    {KEY_SRIGHT, key_right},
    {KEY_SEND, key_end},            {KEY_SF, key_down},       {KEY_SNEXT, key_pgdn},
    {KEY_SIC, key_ins},             {KEY_SDC, key_del},       {KEY_A1, key_home},
    {KEY_A3, key_pgup},             {KEY_C1, key_end},        {KEY_C3, key_pgdn},
    {KEY_FIND, key_home},           {KEY_SELECT, key_end},    {KEY_LL, key_end},
    {KEY_NEXT, key_pgdn},           {KEY_PREVIOUS, key_pgup}, {KEY_BEG, key_home},
    {KEY_CANCEL, key_esc},
}};

// Function keys KEY_F(n): terminfo numbers F13-F24 as Shift-F1..F12,
// F25-F48 as Ctrl(-Shift), F49-F63 as Alt(-Shift).  The PC codes: F11/F12
// 255 + 133/134, Shift-F1..F10 255 + 84..93, Shift-F11/F12 255 + 135/136;
// with Ctrl 2000 + ASCII 0, with Alt 1000 (no letter on those scan codes).
struct FunctionKeyGroup {
    int first_f, last_f;
    int first_code;
    int step;  // 1: consecutive codes; 0: one code for the whole group
};
constexpr std::array<FunctionKeyGroup, 6> function_key_groups = {{
    {1, 10, key_f1, 1},
    {11, 12, 255 + 133, 1},
    {13, 22, 255 + 84, 1},
    {23, 24, 255 + 135, 1},
    {25, 48, key_ctrl_base, 0},
    {49, 63, key_alt_base, 0},
}};

// Keys above KEY_MAX carry the xterm modifier in their terminfo name:
// "kLFT5" is Left with modifier 5.  Modifier - 1 is a bit set: 1 Shift,
// 2 Alt, 4 Ctrl.
struct NamedKey {
    std::string_view base;
    int code;
};
constexpr std::array<NamedKey, 10> named_keys = {{
    {"UP", key_up},     {"DN", key_down}, {"LFT", key_left}, {"RIT", key_right}, {"HOM", key_home},
    {"END", key_end},   {"NXT", key_pgdn}, {"PRV", key_pgup}, {"IC", key_ins},    {"DC", key_del},
}};

int named_key_code(std::string_view name) {
    if (name.size() < 3 || name.front() != 'k') return key_none;
    char digit = name.back();
    if (digit < '2' || digit > '8') return key_none;
    std::string_view base = name.substr(1, name.size() - 2);
    int modifiers = digit - '1';
    for (const NamedKey& k : named_keys) {
        if (k.base != base) continue;
        if (modifiers & 4) return key_ctrl_base;
        if (modifiers & 2) return key_alt_base;
        return k.code;
    }
    return key_none;
}

// Control sequences decoded whatever terminfo says: the forms xterm, VT220,
// rxvt, screen, tmux and the Linux console send for the keys the program
// knows.  ESC [ and ESC O share the letter forms; "~" keys carry their
// number as the first parameter.
struct SequenceKey {
    char final;
    int number;  // first parameter of a "~" key; 0 for the letter forms
    int code;
};
constexpr std::array<SequenceKey, 33> sequence_keys = {{
    {'A', 0, key_up},    {'B', 0, key_down},  {'C', 0, key_right}, {'D', 0, key_left},
    {'H', 0, key_home},  {'F', 0, key_end},   {'Z', 0, key_shift_tab}, {'M', 0, key_enter},
    {'P', 0, key_f1},    {'Q', 0, key_f2},    {'R', 0, key_f3},    {'S', 0, key_f4},
    {'~', 1, key_home},  {'~', 2, key_ins},   {'~', 3, key_del},   {'~', 4, key_end},
    {'~', 5, key_pgup},  {'~', 6, key_pgdn},  {'~', 7, key_home},  {'~', 8, key_end},
    {'~', 11, key_f1},   {'~', 12, key_f2},   {'~', 13, key_f3},   {'~', 14, key_f4},
    {'~', 15, key_f5},   {'~', 17, key_f6},   {'~', 18, key_f7},   {'~', 19, key_f8},
    {'~', 20, key_f9},   {'~', 21, key_f10},  {'~', 23, 255 + 133}, {'~', 24, 255 + 134},
    {'~', 25, key_none},  // F13 and beyond: keys the PC did not have
}};

// Shift with F1-F12 gives the PC's shifted function keys (Shift-F1 255 + 84 ...).
int shifted(int code) {
    if (code >= key_f1 && code <= key_f10) return 255 + 84 + (code - key_f1);
    if (code == 255 + 133 || code == 255 + 134) return code + 2;
    return code;
}

// The key of a control sequence: its final byte and its parameter bytes
// ("1;5" for Ctrl-Home as ESC [ 1 ; 5 H); key_none when unknown.
int sequence_key_code(char final, std::string_view params) {
    int values[2] = {0, 0};
    int count = 0;
    for (char c : params) {
        if (c == ';') {
            if (++count > 1) return key_none;
        } else if (c >= '0' && c <= '9') {
            values[count] = values[count] * 10 + (c - '0');
            if (values[count] > 99) return key_none;
        } else {
            return key_none;  // private forms (mouse reports, answers to queries)
        }
    }
    const int number = final == '~' ? values[0] : 0;
    if (final != '~' && values[0] > 1) return key_none;
    for (const SequenceKey& k : sequence_keys) {
        if (k.final != final || k.number != number || k.code == key_none) continue;
        const int modifiers = values[1] >= 2 ? values[1] - 1 : 0;  // 1 Shift, 2 Alt, 4 Ctrl
        if (modifiers & 4) return key_ctrl_base;
        if (modifiers & 2) return key_alt_base;
        return modifiers & 1 ? shifted(k.code) : k.code;
    }
    return key_none;
}

// The number of continuation bytes after a UTF-8 lead byte, or -1.
int utf8_continuations(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

constexpr std::array<char32_t, 4> utf8_minimum = {0, 0x80, 0x800, 0x10000};

}  // namespace

int plain_byte_key(unsigned char b) {
    if (b < 32) return control_byte_keys[b];
    if (b == 127) return key_backspace;
    return b;
}

int alt_byte_key(unsigned char b) {
    if (b < 32) {
        int k = control_byte_keys[b];
        return k >= key_ctrl_base ? k : key_alt_base;  // Ctrl is tested before Alt
    }
    if (b >= 'A' && b <= 'Z') return key_alt_base + (b - 'A' + 'a');
    if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '=') return key_alt_base + b;
    return key_alt_base;
}

int function_key_code(int code, std::string_view name) {
    for (const CursesKey& k : curses_keys)
        if (k.curses == code) return k.code;
    if (code >= KEY_F(1) && code <= KEY_F(63)) {
        int n = code - KEY_F0;
        for (const FunctionKeyGroup& g : function_key_groups)
            if (n >= g.first_f && n <= g.last_f) return g.first_code + g.step * (n - g.first_f);
    }
    if (code > KEY_MAX) return named_key_code(name);
    return key_none;
}

void KeyDecoder::ground_byte(unsigned char b, uint64_t now_ms, bool alt) {
    if (b == 27 && !alt) {
        state_ = State::esc;
        since_ = now_ms;
        return;
    }
    if (b >= 0x80) {
        if (high_ == HighBytes::meta) {
            emit(alt_byte_key(static_cast<unsigned char>(b & 0x7F)));
            return;
        }
        int more = utf8_continuations(b);
        if (more < 0) {
            refuse();
            return;
        }
        state_ = State::utf8;
        since_ = now_ms;
        utf8_alt_ = alt;
        utf8_left_ = more;
        utf8_length_ = more + 1;
        utf8_cp_ = static_cast<char32_t>(b & (0x7F >> (more + 1)));
        return;
    }
    emit(alt ? alt_byte_key(b) : plain_byte_key(b));
}

void KeyDecoder::end_sequence(char final) {
    // ESC [ M starts a mouse report, not the keypad Enter of ESC O M.
    if (state_ == State::csi && final == 'M') final = '\0';
    state_ = State::ground;
    const int code = sequence_key_code(final, std::string_view(csi_params_, static_cast<std::size_t>(csi_length_)));
    if (code != key_none) emit(code);  // an unknown sequence is swallowed
}

void KeyDecoder::byte(unsigned char b, uint64_t now_ms) {
    // What was pending when the delay ran out ends as a whole first.
    if (state_ != State::ground && state_ != State::utf8 &&
        now_ms - since_ >= static_cast<uint64_t>(esc_delay_ms))
        settle();
    switch (state_) {
    case State::ground:
        ground_byte(b, now_ms, false);
        return;
    case State::esc:
        state_ = State::ground;
        if (b == 27) {
            emit(key_esc);  // ESC ESC: the first one was a plain Esc
            state_ = State::esc;
            since_ = now_ms;
        } else if (b == '[') {
            state_ = State::csi;
            since_ = now_ms;
            csi_length_ = 0;
        } else if (b == 'O') {
            state_ = State::ss3;
            since_ = now_ms;
        } else {
            ground_byte(b, now_ms, true);
        }
        return;
    case State::csi:
        if (b >= 0x40 && b <= 0x7E) {
            end_sequence(static_cast<char>(b));
        } else if (b >= 0x20 && b <= 0x3F && csi_length_ < static_cast<int>(sizeof csi_params_)) {
            csi_params_[csi_length_++] = static_cast<char>(b);
            since_ = now_ms;
        } else {
            state_ = State::ground;
            ground_byte(b, now_ms, false);
        }
        return;
    case State::ss3:
        if (b >= 0x40 && b <= 0x7E) {
            csi_length_ = 0;
            end_sequence(static_cast<char>(b));
            return;
        }
        state_ = State::ground;
        emit(alt_byte_key('O'));
        ground_byte(b, now_ms, false);
        return;
    case State::utf8:
        if ((b & 0xC0) != 0x80) {
            state_ = State::ground;
            refuse();
            ground_byte(b, now_ms, false);
            return;
        }
        utf8_cp_ = (utf8_cp_ << 6) | (b & 0x3F);
        if (--utf8_left_ > 0) return;
        state_ = State::ground;
        if (utf8_cp_ < utf8_minimum[static_cast<std::size_t>(utf8_length_ - 1)] || utf8_cp_ > 0x10FFFF ||
            (utf8_cp_ >= 0xD800 && utf8_cp_ <= 0xDFFF)) {
            refuse();
        } else if (utf8_alt_) {
            emit(key_alt_base);
        } else {
            std::optional<uint8_t> code = unicode_to_cp437(utf8_cp_);
            // Only the upper half: the PC glyphs of the control codes would
            // arrive as Ctrl keys.
            if (code && *code >= 0x80) emit(*code);
            else refuse();
        }
        return;
    }
}

void KeyDecoder::function_key(int code, std::string_view name, uint64_t now_ms) {
    bool alt = false;
    switch (state_) {
    case State::ground:
        break;
    case State::esc:
        if (now_ms - since_ < static_cast<uint64_t>(esc_delay_ms)) alt = true;
        else emit(key_esc);
        break;
    case State::csi:
        break;  // cut off by a key curses recognised: dropped
    case State::ss3:
        emit(alt_byte_key('O'));
        break;
    case State::utf8:
        refuse();
        break;
    }
    state_ = State::ground;
    int k = function_key_code(code, name);
    if (k == key_none) return;
    emit(alt && k < key_ctrl_base ? key_alt_base : k);
}

void KeyDecoder::settle() {
    switch (state_) {
    case State::ground:
    case State::utf8:  // the rest of a character may still come
        return;
    case State::esc:
        emit(key_esc);
        break;
    case State::ss3:
        emit(alt_byte_key('O'));
        break;
    case State::csi:
        if (csi_length_ == 0) emit(alt_byte_key('['));
        break;
    }
    state_ = State::ground;
}

void KeyDecoder::idle(uint64_t now_ms) {
    if (wait_limit_ms(now_ms) == 0) settle();
}

int KeyDecoder::wait_limit_ms(uint64_t now_ms) const {
    if (state_ == State::ground || state_ == State::utf8) return -1;
    uint64_t elapsed = now_ms - since_;
    return elapsed >= static_cast<uint64_t>(esc_delay_ms) ? 0 : esc_delay_ms - static_cast<int>(elapsed);
}

bool KeyDecoder::take(DecodedKey& out) {
    if (out_.empty()) return false;
    out = out_.front();
    out_.pop_front();
    return true;
}
