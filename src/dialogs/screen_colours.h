// The SCREEN COLOR MENU of the Utility pull-down: the seven colours of the
// screen chosen from a palette of attributes, with sample boxes.
#pragma once

// Changes take effect at once; "Save screen color configuration" writes the
// configuration.  The caller rebuilds the menu bar and redraws the main
// screen afterwards.
void screen_colours();
