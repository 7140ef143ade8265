// The flow-rate uncertainty of a calculated tag under an ISO 5167 choice: the
// budget of ISO 5167-1 at the normal and at the maximum flow, from the
// figures the standard states for C and epsilon and the user's
// uncertainties of the inputs.
#pragma once

#include <optional>

#include "config/uncertainty_settings.h"
#include "record/calculation_record.h"
#include "sizing/flow_uncertainty.h"
#include "sizing/iso_5167_devices.h"

// The ISO 5167 device the record's meter and standard choose; nullopt for a
// meter or standard outside ISO 5167-2 to -4 (which state no uncertainty).
std::optional<IsoDevice> iso_device_of(const CalcRecord& r);

// The figures ISO 5167 states for C and epsilon at one operating point,
// percent at about 95 %.  eps is 0 for a liquid.
struct StatedUncertainty {
    std::optional<double> c_pct;
    std::optional<double> eps_pct;
};

// At the record's own operating point: the beta, pipe I.D. and Reynolds number
// of the record, with epsilon at `dp` (inches of water) against the record's
// flowing pressure and tap location.
StatedUncertainty stated_uncertainty(const CalcRecord& r, IsoDevice device, double re_d, double dp);

enum class TagUncertaintyStatus : int8_t {
    no_iso_standard,   // the meter and standard state no uncertainty
    not_stated,        // outside the range in which the standard states C or epsilon
    given,
};

struct OperatingPointUncertainty {
    double re_d = 0.0;         // pipe Reynolds number
    double dp = 0.0;           // differential, inches of water
    double c_pct_95 = 0.0;     // stated uncertainty of C
    double eps_pct_95 = 0.0;   // stated uncertainty of epsilon (0 for a liquid)
    FlowUncertainty budget;
};

struct TagUncertainty {
    TagUncertaintyStatus status = TagUncertaintyStatus::no_iso_standard;
    IsoDevice device = IsoDevice::orifice_plate;
    OperatingPointUncertainty normal;   // at flow_norm and dp_norm
    OperatingPointUncertainty maximum;  // at flow_max and dp_max
};

// The budgets of a calculated record.  The Reynolds number at the maximum
// flow is the record's (normal-flow) one scaled by flow_max / flow_norm; the
// differential's uncertainty, stated as percent of the span dp_max, is taken
// at each differential.
TagUncertainty tag_uncertainty(const CalcRecord& r, const UncertaintySettings& s);
