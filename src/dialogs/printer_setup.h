// The PRINTER SETUP of the Utility pull-down: the nine printer control
// strings, the eleven form characters, the margins, the pitch and the
// printer command, over the whole screen.
#pragma once

// RESET puts back every value held on entry and stays open; CANCEL does the
// same and closes; SAVE/EXIT writes the configuration and the printer
// command and closes.  Esc has no effect here (the control strings take it
// as a character).
void printer_setup();
