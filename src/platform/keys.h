// Key codes returned by get_key: ASCII 1-255, 255 + scan code for keys
// without ASCII, 1000 + character for Alt, 2000 + ASCII for Ctrl.
#pragma once

enum KeyCode : int {
    key_none = 0,
    key_backspace = 8,
    key_tab = 9,
    key_enter = 13,
    key_esc = 27,
    key_shift_tab = 270,
    key_f1 = 314,
    key_f2 = 315,
    key_f3 = 316,
    key_f4 = 317,
    key_f5 = 318,
    key_f6 = 319,
    key_f7 = 320,
    key_f8 = 321,
    key_f9 = 322,
    key_f10 = 323,
    key_home = 326,
    key_up = 327,
    key_pgup = 328,
    key_left = 330,
    key_right = 332,
    key_end = 334,
    key_down = 335,
    key_pgdn = 336,
    key_ins = 337,
    key_del = 338,
    key_alt_base = 1000,   // Alt-A 1097 ... Alt-Z 1122
    key_ctrl_base = 2000,  // Ctrl-A 2001
};

constexpr int alt_key(char lower) { return key_alt_base + lower; }
constexpr int ctrl_key(char upper) { return key_ctrl_base + (upper - 'A' + 1); }
