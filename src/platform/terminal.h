// The terminal backend: the program's 80 x 25 screen on a real terminal
// through ncursesw, keys from the terminal, the bell for the speaker.
//
// terminal_backend_start takes over the terminal (/dev/tty, else stdin and
// stdout): raw mode, no echo, keypad, colours, the signal handlers; it also
// registers the restore with set_terminal_restore and atexit, so the terminal
// is given back on every way out.  It installs nothing itself: the caller
// passes the result to set_backend.
#pragma once

#include "platform/platform.h"

// nullptr (with the reason in *why) when there is no usable terminal.
Backend* terminal_backend_start(const char** why = nullptr);

// The normal end: clear the screen, show the cursor, leave curses, give the
// terminal modes back and replay what was written to stderr meanwhile.
// Safe to call more than once, and when the backend was never started.
void terminal_backend_shutdown();
