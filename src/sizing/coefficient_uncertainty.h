// Uncertainties that a standard states for its discharge coefficient and
// expansion factor, at a record's operating point.
#pragma once

#include <optional>

#include "record/calculation_record.h"
#include "sizing/iso_5167_devices.h"

// The figures ISO 5167 states for C and epsilon at one operating point,
// percent at about 95 %: C for the record's beta and pipe I.D. at the pipe
// Reynolds number re_d; epsilon at the differential dp (inches of water)
// against the record's flowing pressure, tap location and k, 0 for a liquid.
// nullopt where the standard states no figure (a beta outside the device's
// range; a gas without a pressure, differential or k).
struct StatedUncertainty {
    std::optional<double> c_pct;
    std::optional<double> eps_pct;
};
StatedUncertainty stated_uncertainty(const CalcRecord& r, IsoDevice device, double re_d, double dp);

// Relative uncertainties in percent; a value the standard gives no figure
// for is marked not known.
struct CoefficientUncertainty {
    bool c_known = false;
    double c_pct = 0.0;   // of the discharge coefficient C
    bool y_known = false;
    double y_pct = 0.0;   // of the expansion factor (gas and vapour equations)
};

// The stated figures at the record's own operating point (its pipe Reynolds
// number and normal differential) for the meter and standard of the record:
// ISO 5167-2:2003 (5.3.3) for an orifice plate it governs, ISO 5167-3:2003
// and -4:2003 for the nozzles and venturi tubes they govern; nothing known for
// any other meter or standard or in a critical drop, and no Y figure for a
// liquid.
CoefficientUncertainty iso_5167_uncertainty(const CalcRecord& r);
