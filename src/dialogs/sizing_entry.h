// The sizing data entry: flows, differentials or the bore, edited in place on
// the main calculation screen in the order of the current calculation type.
#pragma once

// Runs the entry (Sizing -> Input sizing data).  Marks the record changed on
// entry, whatever is then typed; F1 shows the sizing help screen.  The help
// hint of row 25 goes at the end; the caller redraws the main screen.
void enter_sizing_data();
