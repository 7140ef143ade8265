// Keyboard, field editors, tones, delays and rounding.
#pragma once

#include <cstdint>

#include "platform/keys.h"

// Characters the text editor accepts: 0 any, 1 file-name characters,
// 2 any including Esc.  Reset to 0 by edit_text when it finishes.
extern int16_t input_mode;

int get_key();
void edit_text(int row, int col, int attr, int& key, char* text, int width);
const double& edit_number(int row, int col, int attr, int& key, double value, const char* format,
                          double maximum, double minimum);
void tone(int frequency_hz, int duration_ms);
void delay_ms(int ms);
double round_to(double value, int decimals);

// The error beep of the field editors (10 Hz, 100 ms).
inline void beep() { tone(10, 100); }
