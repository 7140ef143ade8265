// The calibration sheet: the range of the meter for the technician who sets
// up its differential-pressure transmitter, a boxed form with the tag, the
// meter, the fluid and base data, and a table of differential against flow
// with the transmitter outputs at 0, 10, ... 100 % of the maximum
// differential.
#pragma once

#include "reports/print_destination.h"
#include "reports/print_primitives.h"

// One point of the table, in internal units.  The flow follows the square
// root of the differential from the calculated maximum flow at the maximum
// differential; the outputs are those of a 4-20 mA transmitter spanned
// 0 to dp_max: linear in the differential, and square-root extracting
// (linear in the flow).
struct CalibrationPoint {
    double percent;    // of the maximum differential
    double dp;         // inches of water
    double flow;       // the unit of the flow equation
    double linear_ma;
    double sqrt_ma;
};
CalibrationPoint calibration_point(double percent, double dp_max, double flow_max);

// Writes the lines of the sheet from calc_record and the settings.
void write_calibration_sheet(PrintStream& out);

// The whole print on an open destination: set-up, the sheet, end of print.
void print_calibration_sheet_to(PrintStream& out);

// Opens the destination (the printer, a file, or the pick list that asks), sends the printer set-up,
// writes the sheet and ends the print.
void print_calibration_sheet(PrintDestination where);
