// The properties database browser: a full screen that lists the fluids of
// "property.dat" a page at a time, by the start of their name or from a
// record number, and lets the user pick one.
#pragma once

// The record number of the chosen fluid, or 0 when the user leaves with Esc
// or the database is missing (ERROR #24).  The screen is given back as it
// was when the browser returns.
int browse_properties();
