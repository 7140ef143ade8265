// The fLuid pull-down: fluid data input, the fluid data menu, clearing the
// fluid data and the four flow-equation choices.  Its handler menu_fluid is
// declared with the other pull-down handlers (shell/main_loop.h).
#pragma once

// "clear all Data": asks "CLEAR ALL FLUID DATA?"; on "Yes" the fluid and the
// data-sheet resets, and the print counters and calculated go to 0.
void clear_all_fluid_data();


// "Calc fluid properties": the fluid data menu, then the five correction
// switches off.
void calc_fluid_properties();
