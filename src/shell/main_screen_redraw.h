// Rewrites every variable part of the main calculation screen from the
// record: the indicators of row 25, the tag line and the six windows.  The
// frame of draw_main_frame stays untouched; only the cells of the values are
// cleared and written again.
#pragma once

// Redraws the main screen from calc_record in the display units of the
// settings.  As side effects it fills the descriptive texts of the record,
// turns use_quality off for an equation other than the vapour-mass ones,
// recomputes beta (bore / pipe I.D.) for every calculation but the bore
// calculation and updates beta_calc_pct.  Called at the end of start-up and
// by every command that changes the record or the units.
void redraw_main_screen();
