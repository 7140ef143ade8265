// The UNITS CONFIGURATION screen of the Utility menu.
#pragma once

// Shows the unit settings of every quantity for the current unit system and
// lets the user change them; Q writes the configuration, R or Esc leaves.
// Entering marks the current calculation as not calculated and not saved.
void units_configuration();
