// The data sheet: the instrument data form of one meter, a title
// block with the company, customer and revision data, a box of numbered
// lines by section (SERVICE, FLUID, ELEMENT, TAPS, PIPE & METER RUN, METER,
// OPTIONS) and four lines of notes.
#pragma once

#include "reports/print_destination.h"
#include "reports/print_primitives.h"

// Writes the lines of the sheet (no printer set-up, no end of print) from
// calc_record and the settings.
void write_data_sheet(PrintStream& out);

// The whole print on an open destination: set-up, the sheet, end of print.
void print_data_sheet_to(PrintStream& out);

// Opens the destination (the printer, a file, or the pick list that asks), sends the printer set-up
// without a carriage return before it, writes the sheet and ends the print.
void print_data_sheet(PrintDestination where);
