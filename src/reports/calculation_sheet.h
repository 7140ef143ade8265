// The calculation sheet: the printed record of one sizing calculation, a
// boxed form of the service data, method and base conditions, meter and
// pipe, sizing data, fluid data, correction factors, results and limit
// warnings of the current record, closed by a signature block.
#pragma once

#include "reports/print_destination.h"
#include "reports/print_primitives.h"

// Writes the lines of the sheet (no printer set-up, no end of print) from
// calc_record and the settings, every value in the current unit system.
void write_calculation_sheet(PrintStream& out);

// The whole print on an open destination: set-up, the sheet, end of print.
void print_calculation_sheet_to(PrintStream& out);

// Opens the destination (the printer, a file, or the pick list that asks), sends the printer set-up with
// its leading carriage return, writes the sheet and ends the print.  Nothing
// is printed when the destination cannot be opened.
void print_calculation_sheet(PrintDestination where);
