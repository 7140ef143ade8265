// The inside diameter of the pipe from the pipe table, or from the user when
// the nominal size and schedule are not a standard pair.
#pragma once

// Sets calc_record.pipe_id from the nominal size and schedule text and
// returns it.  An unknown schedule text becomes "STD" in the record.  A pair
// that is not in the table asks for the inside diameter in a warning dialog
// (in the pipe dimension unit), then for the schedule text on the main screen.
double lookup_pipe_id(double nominal, char (&schedule)[8]);
