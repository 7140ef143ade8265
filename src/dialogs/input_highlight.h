// Shows an input of the calculation record in the alert colour at its place
// on the main calculation screen, in its display unit and format, so the
// user sees which value the Calculate command is missing.
#pragma once

#include "sizing/input_validation.h"

// Redraws the field where the main screen shows it for the current
// calculation type and flow equation; a field the screen does not show for
// them is not drawn.
void highlight_input(InputField field);
