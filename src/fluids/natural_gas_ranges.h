// The ranges of validity of the AGA-8 DETAIL equation and of GERG-2008: the
// normal range, where the stated low uncertainty holds, the expanded (DETAIL)
// or extended (GERG-2008) range, and outside.  Limits inclusive.
//
// DETAIL (AGA Report No. 8, 1994, Table 1 and its uncertainty regions):
// composition limits of each quantity in mole percent; temperature 17 to
// 143 deg F up to 1750 psia normal, -200 to 760 deg F up to 40 000 psia
// expanded.  GERG-2008 (Kunz and Wagner 2012): 90 to 450 K up to 35 MPa
// normal, 60 to 700 K up to 70 MPa extended, any composition of the 21
// components.
#pragma once

#include <string_view>

#include "fluids/natural_gas_components.h"
#include "fluids/natural_gas_state.h"

enum class GasRange { normal, expanded, outside };

// The words of the range flags: normal, expanded (DETAIL) or extended
// (GERG-2008), outside.
std::string_view detail_range_word(GasRange r);
std::string_view gerg_range_word(GasRange r);

// A quantity of the DETAIL composition limits: one component or a group.
struct CompositionQuantity {
    std::string_view name;  // methane, butanes, hexanes plus, ...
    uint32_t members;       // bit i for component i
    double normal_min, normal_max;  // mol %
    double expanded_max;            // mol %; 100 where only the dew point limits it
};
inline constexpr int composition_quantity_count = 15;

// The composition range of a gas: the class, the first quantity outside the
// normal range and its mole percent, and how many quantities are outside it.
struct CompositionRange {
    GasRange range = GasRange::normal;
    int first_outside = -1;       // index of the quantity, -1 when none
    double percent = 0.0;         // its mole percent
    int outside_normal = 0;       // quantities outside the normal range
};
CompositionRange detail_composition_range(const GasComposition& x);
const CompositionQuantity& composition_quantity(int index);

// The range of a state, T in K and P in kPa (absolute).  Which bound is
// broken first: temperature, then pressure.
enum class StateQuantity { none, temperature, pressure };
struct StateRange {
    GasRange range = GasRange::normal;
    StateQuantity outside_normal = StateQuantity::none;
};
StateRange detail_state_range(double t, double p);
StateRange gerg_state_range(double t, double p);

// The normal-range limits of a state, for the messages that quote them.
struct StateLimits {
    double t_min, t_max;  // K
    double p_max;         // kPa
};
inline constexpr StateLimits detail_normal_limits{kelvin_of_fahrenheit(17.0), kelvin_of_fahrenheit(143.0),
                                                  1750.0 * kpa_per_psi};
inline constexpr StateLimits detail_expanded_limits{kelvin_of_fahrenheit(-200.0), kelvin_of_fahrenheit(760.0),
                                                    40000.0 * kpa_per_psi};
inline constexpr StateLimits gerg_normal_limits{90.0, 450.0, 35000.0};
inline constexpr StateLimits gerg_extended_limits{60.0, 700.0, 70000.0};
