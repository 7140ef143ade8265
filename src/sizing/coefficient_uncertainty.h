// Uncertainties that a standard states for its discharge coefficient and
// expansion factor.
#pragma once

#include "record/calculation_record.h"

// Relative uncertainties in percent; a value the standard gives no figure
// for is marked not known.
struct CoefficientUncertainty {
    bool c_known = false;
    double c_pct = 0.0;   // of the discharge coefficient C
    bool y_known = false;
    double y_pct = 0.0;   // of the expansion factor (gas and vapour equations)
};

// ISO 5167-2:2003 (5.3.3) for an orifice plate it governs, from the record's
// beta, pipe I.D., pipe Reynolds number, normal differential, flowing
// pressure, tap location and k; nothing known for any other meter or standard,
// and no C uncertainty for a beta outside 0.1 to 0.75.
CoefficientUncertainty iso_5167_uncertainty(const CalcRecord& r);
