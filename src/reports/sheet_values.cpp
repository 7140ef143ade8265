/*
 * Gives numbers in display units, with their labels and texts. Callers pass values in internal
 * units (psia, degrees Rankine, inches, lb/ft3), while the flow's unit, the tap and the equation
 * come from the global calc_record. Nothing is cached, so a number and its label agree only when
 * both are fetched under the same unit system and, for flows, the same equation.
 */
#include "reports/sheet_values.h"

#include "config/settings.h"
#include "config/units.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "record/materials.h"
#include "sizing/expansion_factors.h"

int sheet_flow_quantity() { return flow_category(calc_record.flow_equation); }

char flow_symbol() {
    constexpr char symbols[] = {'Q', 'q', 'W', 'Q', 'q', 'W'};
    const int eq = calc_record.flow_equation;
    // Equations come in pairs that share a symbol, hence the halving: 7 / 2 is 3, giving 'Q'. A
    // code outside 0 to 11 also gives 'Q'.
    return eq >= 0 && eq <= 11 ? symbols[eq / 2] : 'Q';
}

double shown_flow(double internal) { return to_display(sheet_flow_quantity(), internal); }
std::string flow_label() { return unit_label(sheet_flow_quantity()); }

double shown_pressure(double psia) { return to_display(q_pressure, pressure_to_display(psia)); }
std::string pressure_label() { return unit_label(q_pressure); }
// Leaves out the pressure_to_display step of shown_pressure, so the value stays absolute.
double shown_abs_pressure(double psia) { return to_display(q_pressure, psia); }

double shown_temp(double rankine) { return temp_to_display(rankine); }
double shown_dp_ref_temp() { return temp_to_normal_scale(calc_record.dp_ref_temp); }
const char* normal_temp_label() { return settings.temp_metric[current_unit_system()] != 0 ? "deg C" : "deg F"; }

double shown_bore(double inches) { return to_display(q_bore, inches); }
std::string bore_label() { return unit_label(q_bore); }
double shown_pipe(double inches) { return to_display(q_pipe, inches); }
std::string pipe_label() { return unit_label(q_pipe); }
double shown_density(double lb_ft3) { return to_display(q_density, lb_ft3); }
std::string density_label() { return unit_label(q_density); }
double shown_dp(double inches_wc) { return to_display(q_dp, inches_wc); }
std::string dp_label() { return unit_label(q_dp); }

char tap_digit() { return calc_record.fluid_tap == 0 ? '1' : '2'; }
const char* tap_location_text() { return calc_record.fluid_tap == 0 ? "UPSTREAM" : "DOWNSTREAM"; }

double shown_max_downstream_pressure() {
    const CalcRecord& r = calc_record;
    // The factors are multiplied in psia and converted last, because a ratio holds for absolute
    // pressure only: 100 psia with factors 1.0 and 0.5 gives 50 psia, then the shown value.
    return shown_pressure(r.flow_pressure * r.ep_or_ftp * critical_pressure_ratio(r.k_or_fp));
}

const char* flow_equation_text() {
    // The position is the flow_equation code, so the order must not change: 4 gives
    // "VAPOR-MASS-PVT-FLOWING".
    constexpr const char* texts[] = {
        "GAS-VOLUME-PVT-BASE",           "GAS-VOLUME-DENSITY-BASE", "GAS-VOLUME-PVT-FLOWING",
        "GAS-VOLUME-DENSITY-FLOWING",    "VAPOR-MASS-PVT-FLOWING",  "VAPOR-MASS-DENSITY-FLOWING",
        "LIQUID-VOLUME-SG-BASE",         "LIQUID-VOLUME-DENSITY-BASE", "LIQUID-VOLUME-SG-FLOWING",
        "LIQUID-VOLUME-DENSITY-FLOWING", "LIQUID-MASS-SG-FLOWING",  "LIQUID-MASS-DENSITY-FLOWING",
    };
    const int eq = calc_record.flow_equation;
    return eq >= 0 && eq <= 11 ? texts[eq] : "";
}

std::string material_text(int code, int form) {
    char name[32] = {};
    material_name(name, sizeof name, code, form);
    // Copied into a string because the buffer ends with this call.
    return std::string(text_of(name));
}
