// The meter check of the flow-equation choice.
#include "sizing/meter_check.h"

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

// WARNING #10: a concentric orifice plate with flange taps.  An ISO code of
// the nozzles and venturi tubes (left from the meter before the critical
// drop) belongs to no plate: Stolz, as for the plate of a new tag.
void use_concentric_flange_plate(CalcRecord& r) {
    r.meter_type = meter_orifice;
    r.meter_style = orifice_concentric;
    r.tap_style = 1;
    if (r.standard == standard_iso_5167_3_2003 || r.standard == standard_iso_5167_4_2003) r.standard = standard_stolz;
}

}  // namespace

bool settle_orifice_standard(CalcRecord& r) {
    if (!ordinary_calculation(r) || r.standard != 5) return false;
    r.standard = standard_stolz;
    return true;
}

CalcMessages check_meter_for_method(CalcRecord& r) {
    settle_orifice_standard(r);
    const bool critical = is_critical_calc(r.calc_type);
    const bool gas_meter_only = r.meter_type >= meter_crit_nozzle_7 && r.meter_type <= meter_crit_10;
    int warning = 0;
    if (critical && is_gas_equation(r.flow_equation) && r.meter_type >= meter_orifice &&
        r.meter_type <= meter_special) {
        warning = 9;
    } else if (critical && r.flow_equation >= eq_liq_vol_sg_base && r.flow_equation <= eq_liq_mass_density &&
               (r.meter_type == meter_orifice || gas_meter_only)) {
        warning = 9;
    } else if (ordinary_calculation(r) && r.meter_type >= meter_crit_nozzle_7) {
        warning = 10;
    }
    if (warning == 9) use_critical_plate(r);
    if (warning == 10) use_concentric_flange_plate(r);
    if (warning == 0) return {};
    return {calc_warning(warning)};
}
