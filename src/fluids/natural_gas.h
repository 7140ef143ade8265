// The two natural-gas equations of state by their equation-of-state code
// (eos_aga8_detail, eos_gerg_2008), and their range findings as the texts the
// messages show.
#pragma once

#include <string>
#include <string_view>

#include "fluids/aga8_detail.h"
#include "fluids/gerg2008.h"
#include "fluids/natural_gas_components.h"
#include "fluids/natural_gas_state.h"

// The composition terms of one gas by one of the two equations.
struct NaturalGasEquation {
    int code = 0;
    DetailGas detail;
    GergGas gerg;
};
NaturalGasEquation natural_gas_equation(int code, const GasComposition& x);
double natural_gas_molar_mass(const NaturalGasEquation& e);
// The state at T (K) and P (kPa absolute).
GasState natural_gas_state(const NaturalGasEquation& e, double t, double p);

// "AGA-8 DETAIL" or "GERG-2008", as the messages name them.
std::string_view natural_gas_short_name(int code);

// WARNING #27's text for a composition outside the DETAIL equation's normal
// range ("AGA-8 DETAIL: propane 4.0000 % (normal 0 to 3.5 %)"), "" inside it
// and for GERG-2008, which takes any mixture of the 21 components.
std::string composition_range_text(int code, const GasComposition& x);
// WARNING #27's text for a state outside the normal range: the temperature or
// the pressure and its normal limits, in deg F and psia for DETAIL (as AGA-8
// states them), K and MPa for GERG-2008; "" inside it.
std::string state_range_text(int code, double t, double p);
