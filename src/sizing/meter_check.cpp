// The meter check of the flow-equation choice.
#include "sizing/meter_check.h"

#include "sizing/coefficient_standards.h"

namespace {

bool ordinary_calculation(const CalcRecord& r) { return r.calc_type >= calc_bore && r.calc_type <= calc_dp; }

// WARNING #9: a square-edged plate at the critical drop.
void use_critical_plate(CalcRecord& r) {
    if (is_gas_equation(r.flow_equation)) {
        r.meter_type = meter_crit_orifice_9;
    } else {
        r.meter_type = meter_crit_orifice_11;
        r.disch_coef = thin_plate_coefficient;
    }
    r.meter_style = 1;
    r.tap_style = 0;
}

// WARNING #10: a concentric orifice plate with flange taps.
void use_concentric_flange_plate(CalcRecord& r) {
    r.meter_type = meter_orifice;
    r.meter_style = orifice_concentric;
    r.tap_style = 1;
}

}  // namespace

bool settle_standard(CalcRecord& r) {
    const bool unlisted = ordinary_calculation(r) && r.standard == 5;
    const bool iso_without_form = is_iso_5167_3_or_4(r.standard) && !iso_device_of(r).has_value();
    if (!unlisted && !iso_without_form) return false;
    r.standard = standard_stolz;
    return true;
}

CalcMessages check_meter_for_method(CalcRecord& r) {
    settle_standard(r);
    const bool critical = is_critical_calc(r.calc_type);
    const bool gas_meter_only = r.meter_type >= meter_crit_nozzle_7 && r.meter_type <= meter_crit_10;
    int warning = 0;
    if (critical && is_gas_equation(r.flow_equation) && r.meter_type >= meter_orifice &&
        r.meter_type <= meter_special) {
        warning = 9;
    } else if (critical && is_liquid_equation(r.flow_equation) &&
               (r.meter_type == meter_orifice || gas_meter_only)) {
        warning = 9;
    } else if (ordinary_calculation(r) && r.meter_type >= meter_crit_nozzle_7) {
        warning = 10;
    }
    if (warning == 9) use_critical_plate(r);
    if (warning == 10) use_concentric_flange_plate(r);
    // The ISO code of a nozzle or venturi tube the meter has just replaced.
    settle_standard(r);
    if (warning == 0) return {};
    return {calc_warning(warning)};
}
