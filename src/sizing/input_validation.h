// The input check of the Calculate command: does the record hold everything
// the chosen calculation needs?
#pragma once

#include <vector>

#include "record/calculation_record.h"

// Record fields the input check can point at.
enum class InputField {
    flow_max,
    flow_norm,
    dp_max,
    dp_norm,
    bore,
    mw_or_vapor,   // Mw of a gas, Pv of a liquid critical drop
    base_prop,     // Zb, Db, Gb, or the liquid density of wet vapour
    flow_prop,     // Zf, Df or Gf
    flow_pressure,
    flow_temp,
    viscosity,
    k_or_fp,
    quality_pct,
    pipe_id,
    disch_coef,    // the entered coefficient of meter types 6 and 10
};

// What the check found: no error (0), or the ERROR to show (#3, #5, #13, #11
// or #37) and the fields at fault, in the order they were found (a field may
// be named twice).  #11 and #37 name no field.
struct InputCheck {
    int error = 0;
    std::vector<InputField> fields;
    bool passed() const { return error == 0; }
};

// Checks the record for the calculation chosen by calc_type and
// flow_equation; the record is not changed and nothing is drawn.
InputCheck validate_inputs(const CalcRecord& r);
