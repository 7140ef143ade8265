// The input check of the Calculate command.
#include "sizing/input_validation.h"

#include <array>

#include "record/calculation_record.h"

namespace {

constexpr double inches_water_per_psi = 27.72979;  // allowable differential: Pf in in. wc

// Status of the check; a later setting replaces an earlier one.
enum Status { status_ok = 0, status_missing = 1, status_max_below_normal = 2, status_vapor_pressure = 3 };

// The error shown for each status, in status order.
constexpr std::array<int, 4> kStatusError{0, 3, 5, 13};

// Fluid values every calculation with the equation needs, and the ones a
// critical drop adds (Mw of a gas given by its densities, Pv of a liquid).
struct FluidNeeds {
    std::array<InputField, 7> always;
    int count;
    bool mw_when_critical;
    bool quality_inputs;   // wet vapour: liquid density and quality when use_quality
    bool pv_when_critical;
};

using F = InputField;
constexpr std::array<FluidNeeds, 12> kFluidNeeds{{
    {{F::mw_or_vapor, F::base_prop, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 7, false, false, false},
    {{F::base_prop, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 6, true, false, false},
    {{F::mw_or_vapor, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 6, false, false, false},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 5, true, false, false},
    {{F::mw_or_vapor, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 6, false, true, false},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity, F::k_or_fp}, 5, true, true, false},
    {{F::base_prop, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 5, false, false, true},
    {{F::base_prop, F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 5, false, false, true},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 4, false, false, true},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 4, false, false, true},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 4, false, false, true},
    {{F::flow_prop, F::flow_pressure, F::flow_temp, F::viscosity}, 4, false, false, true},
}};

double value_of(const CalcRecord& r, InputField field) {
    switch (field) {
    case F::flow_max: return r.flow_max;
    case F::flow_norm: return r.flow_norm;
    case F::dp_max: return r.dp_max;
    case F::dp_norm: return r.dp_norm;
    case F::bore: return r.bore;
    case F::mw_or_vapor: return r.mw_or_vapor;
    case F::base_prop: return r.base_prop;
    case F::flow_prop: return r.flow_prop;
    case F::flow_pressure: return r.flow_pressure;
    case F::flow_temp: return r.flow_temp;
    case F::viscosity: return r.viscosity;
    case F::k_or_fp: return r.k_or_fp;
    case F::quality_pct: return r.quality_pct;
    case F::pipe_id: return r.pipe_id;
    case F::disch_coef: return r.disch_coef;
    }
    return 0.0;
}

class Findings {
public:
    explicit Findings(const CalcRecord& r) : r_(r) {}
    // A value counts as missing when it is exactly 0.
    void require(InputField field) {
        if (value_of(r_, field) == 0.0) flag(field, status_missing);
    }
    void flag(InputField field, Status s) {
        fields_.push_back(field);
        status_ = s;
    }
    Status status() const { return status_; }
    std::vector<InputField> fields() const { return fields_; }

private:
    const CalcRecord& r_;
    Status status_ = status_ok;
    std::vector<InputField> fields_;
};

void check_sizing_inputs(const CalcRecord& r, Findings& check) {
    switch (r.calc_type) {
    case calc_bore:
        if (r.flow_max == 0.0) check.flag(F::flow_max, status_missing);
        else if (r.flow_max < r.flow_norm) check.flag(F::flow_max, status_max_below_normal);
        if (r.flow_norm == 0.0) check.flag(F::flow_norm, status_missing);
        else if (r.flow_norm > r.flow_max) check.flag(F::flow_norm, status_max_below_normal);
        check.require(F::dp_max);
        break;
    case calc_flow:
        check.require(F::bore);
        check.require(F::dp_max);
        check.require(F::dp_norm);
        break;
    case calc_dp:
        check.require(F::flow_max);
        check.require(F::flow_norm);
        check.require(F::bore);
        break;
    case calc_crit_bore: check.require(F::flow_max); break;
    case calc_crit_flow: check.require(F::bore); break;
    default: break;
    }
}

void check_fluid_inputs(const CalcRecord& r, Findings& check) {
    if (r.flow_equation < 0 || r.flow_equation >= static_cast<int>(kFluidNeeds.size())) return;
    const FluidNeeds& needs = kFluidNeeds[static_cast<std::size_t>(r.flow_equation)];
    const bool critical = is_critical_calc(r.calc_type);
    for (int i = 0; i < needs.count; ++i) check.require(needs.always[static_cast<std::size_t>(i)]);
    if (needs.mw_when_critical && critical) check.require(F::mw_or_vapor);
    if (needs.quality_inputs && r.use_quality == 1) {
        check.require(F::base_prop);
        check.require(F::quality_pct);
    }
    if (needs.pv_when_critical && critical) {
        // A liquid that boils at the flowing pressure has no choked differential.
        if (r.mw_or_vapor >= r.flow_pressure) check.flag(F::mw_or_vapor, status_vapor_pressure);
        check.require(F::mw_or_vapor);
    }
}

}  // namespace

InputCheck validate_inputs(const CalcRecord& r) {
    Findings check(r);
    check_sizing_inputs(r, check);
    check_fluid_inputs(r, check);
    if (!(r.pipe_id > 0.0)) check.flag(F::pipe_id, status_missing);
    // A coefficient the user enters (types 6 and 10) must be above 0: the
    // meter equation divides by it.
    if (coefficient_is_entered(r.meter_type) && !(r.disch_coef > 0.0)) check.flag(F::disch_coef, status_missing);
    if (check.status() != status_ok) return {kStatusError[check.status()], check.fields()};
    // The bore must fit the pipe where it is an input; the bore a critical-drop
    // bore calculation left behind is a result and is not held against a new pipe.
    const bool bore_is_input = r.calc_type == calc_flow || r.calc_type == calc_dp ||
                               r.calc_type == calc_crit_flow;
    if (bore_is_input && r.pipe_id < r.bore) return {11, {}};
    // The given maximum differential may not exceed the flowing pressure.  The
    // dP and critical-drop calculations compute their differential, so the
    // value left from an earlier solution is not held against them.
    const bool dp_is_input = r.calc_type == calc_bore || r.calc_type == calc_flow;
    if (dp_is_input && r.flow_pressure - r.dp_max / inches_water_per_psi < 0.0) return {37, {}};
    return {};
}
