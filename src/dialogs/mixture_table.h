// The mixture table screen: up to 15 components from the properties database
// with their mole percents, saved to and retrieved from mixture files, and
// the gas or liquid property calculation of the mixture (F6).
#pragma once

#include "fluids/database_fluids.h"

struct MixtureOutcome {
    bool calculated = false;  // F6 ran a calculation (else the table was left with Esc)
    FluidResult result;
    ComponentTable table;     // the components it was run on
};

// Builds the screen, shows the pressure and temperature form once and runs
// the table until F6 calculates (and the sum of the mole fractions passes)
// or the user leaves with Esc.  The screen is given back as it was.
MixtureOutcome mixture_table(FluidKind kind, int eos_code);
