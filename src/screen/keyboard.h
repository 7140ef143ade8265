// Keyboard, field editors, tones and delays.
#pragma once

#include <cstdint>

#include "platform/keys.h"

// Characters the text editor accepts: 0 any, 1 file-name characters,
// 2 any including Esc.  Reset to 0 by edit_text when it finishes.
extern int16_t input_mode;

// The characters of input mode 1: those a file name may hold.
bool file_name_character(int key);

// Presents the screen and waits for a key.
int get_key();
// The code get_key returned last (key_none before the first key).
int last_key();
// Edits text in place in width cells.  Only text[0 .. width - 1] is read and
// written: a text that fills the field ends at the terminator the caller's
// buffer holds at index width (set_text leaves one).  key comes in as End to
// start behind the text, and goes out as the key that ended the editing.
void edit_text(int row, int col, int attr, int& key, char* text, int width);
// Edits a number in place in the width and kind of the printf format; returns
// the result (valid until the next call): the starting value on Esc, 0 or a
// number within [minimum, maximum] otherwise.
const double& edit_number(int row, int col, int attr, int& key, double value, const char* format,
                          double maximum, double minimum);
// True when a result of edit_number is the starting value as the field showed
// it: Enter on an untouched field gives the shown (rounded) number back, which
// the callers read as "no change" so that the exact internal value is kept.
bool number_unchanged(double result, double start, const char* format);
void tone(int frequency_hz, int duration_ms);
void delay_ms(int ms);

// The error beep of the field editors (10 Hz, 100 ms).
inline void beep() { tone(10, 100); }
