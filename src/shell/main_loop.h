// The main loop: the idle menu bar owns the keyboard until a pull-down is
// chosen; then the handler of that pull-down runs until it closes it or
// moves to a neighbour.  Choosing "eXit to dos" and confirming ends it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/menus.h"

// 1 while the program runs; the exit command sets it to 0.
extern int16_t running;
// The menu bar on row 1, created once at start-up.
extern MenuBar menu_bar;

inline constexpr std::string_view menu_bar_text =
    "  File  Tag  fLuid  Sizing  fActors  Meter/pipe  Calc  Base  Utility  Help     ";
inline constexpr int pulldown_count = 10;

// Fills row 1 with the menu colour and creates `menu_bar` on it.
void create_menu_bar();

// The pull-down handlers, one per menu-bar item (index 0..9).  The exit
// command of menu_file clears the global `running`.
void menu_file(MenuBar& bar);
void menu_tag(MenuBar& bar);
void menu_fluid(MenuBar& bar);
void menu_sizing(MenuBar& bar);
void menu_factors(MenuBar& bar);
void menu_meter_pipe(MenuBar& bar);
void menu_calc(MenuBar& bar);
void menu_base(MenuBar& bar);
void menu_utility(MenuBar& bar);
void menu_help(MenuBar& bar);

// Handler of the pull-down numbered by the menu bar's `selected` member.
using PulldownHandler = void (*)(MenuBar& bar);
extern const std::array<PulldownHandler, pulldown_count> pulldown_handlers;

// The "EXIT TO DOS?" box (starting on "No"), as File / eXit to dos opens it.
void confirm_exit(MenuBar& bar);
// F10 and Alt-X at the idle menu bar or in a pull-down open that box too: the
// keys users reach for to quit.
bool is_exit_key(int key);

// One step of the main loop: with no pull-down open the menu bar reads one
// key; with one open, its handler runs.  A step that ends on F10 or Alt-X
// with the menu bar closed opens the exit box.
void main_loop_step(MenuBar& bar);
// Steps until `running` is 0.
void run_main_loop();
