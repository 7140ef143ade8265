// The one place that includes curses: the wide-character API, and no macro
// versions of the functions (they would capture names such as move()).
// Only the terminal backend and the key decoder include this header.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#include <curses.h>
