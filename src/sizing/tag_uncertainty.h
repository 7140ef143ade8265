// The flow-rate uncertainty of a calculated tag under an ISO 5167 choice: the
// budget of ISO 5167-1 at the normal and at the maximum flow, from the
// figures the standard states for C and epsilon and the user's
// uncertainties of the inputs.
#pragma once

#include <optional>

#include "config/uncertainty_settings.h"
#include "record/calculation_record.h"
#include "sizing/coefficient_uncertainty.h"
#include "sizing/flow_uncertainty.h"
#include "sizing/iso_5167_devices.h"

enum class TagUncertaintyStatus : int8_t {
    no_iso_standard,   // the meter and standard state no uncertainty
    not_stated,        // outside the range in which the standard states C or epsilon,
                       // or a critical drop (the standard's flow is single-phase and not choked)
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
