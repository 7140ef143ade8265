// Fluid data input: the fields of the current flow equation edited in place
// on the Fluid Data window of the main screen.
#pragma once

// Marks the record changed, gives a liquid equation's Fp its default 1.0,
// shows "<Press F1 for help>" on row 25 and edits the fields from the fluid
// name on: Enter goes to the next field and leaves after the last one, Down
// and Up go round the list, F1 shows the fluid data help, Esc leaves at once
// (what was entered before stays).  The hint goes at the end; the caller
// redraws the main screen.
void fluid_data_input();
