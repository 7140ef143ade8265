/*
 * Routes each natural-gas calculation to the DETAIL or the GERG-2008 functions by the equation
 * code. natural_gas_equation computes the composition terms and stores them with their code, and
 * the molar mass and state functions read that code to pick the half that was filled, so the
 * equation must be built first. The two range texts need no equation: they turn the findings of
 * the range checks into one line, empty when there is nothing to report. A code other than
 * eos_gerg_2008 is treated as DETAIL, except in composition_range_text, which answers for
 * eos_aga8_detail alone.
 */
#include "fluids/natural_gas.h"

#include <cstdio>

#include "fluids/equations_of_state.h"
#include "fluids/natural_gas_ranges.h"

namespace {

// snprintf cuts a text longer than 95 characters to fit buf. The values must match the conversions
// in f, so strings go in as char pointers.
std::string format(const char* f, auto... values) {
    char buf[96];
    std::snprintf(buf, sizeof buf, f, values...);
    return buf;
}

double fahrenheit_of(double kelvin) { return kelvin * 1.8 - 459.67; }

}  // namespace

NaturalGasEquation natural_gas_equation(int code, const GasComposition& x) {
    NaturalGasEquation e;
    e.code = code;
    if (code == eos_gerg_2008)
        e.gerg = gerg_gas(x);
    else
        e.detail = detail_gas(x);
    return e;
}

double natural_gas_molar_mass(const NaturalGasEquation& e) {
    return e.code == eos_gerg_2008 ? e.gerg.molar_mass : e.detail.molar_mass;
}

GasState natural_gas_state(const NaturalGasEquation& e, double t, double p) {
    return e.code == eos_gerg_2008 ? gerg_state(e.gerg, t, p) : detail_state(e.detail, t, p);
}

std::string_view natural_gas_short_name(int code) { return code == eos_gerg_2008 ? "GERG-2008" : "AGA-8 DETAIL"; }

std::string composition_range_text(int code, const GasComposition& x) {
    if (code != eos_aga8_detail) return {};
    const CompositionRange r = detail_composition_range(x);
    if (r.range == GasRange::normal) return {};
    const CompositionQuantity& q = composition_quantity(r.first_outside);
    // Argon and oxygen have a normal maximum of 0, so there is no range to quote for them.
    std::string text = q.normal_max == 0.0
                           ? format("AGA-8 DETAIL: %s %.4f %% (normal: none)", std::string(q.name).c_str(), r.percent)
                           : format("AGA-8 DETAIL: %s %.4f %% (normal %g to %g %%)", std::string(q.name).c_str(),
                                    r.percent, q.normal_min, q.normal_max);
    // With five quantities outside, the text describes the first and ends in "+4".
    if (r.outside_normal > 1) text += format(" +%d", r.outside_normal - 1);
    return text;
}

std::string state_range_text(int code, double t, double p) {
    if (code == eos_gerg_2008) {
        const StateRange r = gerg_state_range(t, p);
        if (r.outside_normal == StateQuantity::temperature)
            return format("GERG-2008: temperature %.2f K (normal %g to %g K)", t, gerg_normal_limits.t_min,
                          gerg_normal_limits.t_max);
        if (r.outside_normal == StateQuantity::pressure)
            return format("GERG-2008: pressure %.3f MPa (normal up to %g MPa)", p / 1000.0,
                          gerg_normal_limits.p_max / 1000.0);
        return {};
    }
    const StateRange r = detail_state_range(t, p);
    if (r.outside_normal == StateQuantity::temperature)
        return format("AGA-8 DETAIL: temperature %.1f deg F (normal %g to %g deg F)", fahrenheit_of(t),
                      fahrenheit_of(detail_normal_limits.t_min), fahrenheit_of(detail_normal_limits.t_max));
    if (r.outside_normal == StateQuantity::pressure)
        return format("AGA-8 DETAIL: pressure %.1f psia (normal up to %g psia)", p / kpa_per_psi,
                      detail_normal_limits.p_max / kpa_per_psi);
    return {};
}
