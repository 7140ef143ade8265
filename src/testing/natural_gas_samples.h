// Test support: natural gases of the tests and benchmarks.
#pragma once

#include "fluids/natural_gas_components.h"

// The published check point of AGA-8 Parts 1 and 2: a gas of all 21
// components (at 400 K and 50 MPa).
inline constexpr GasComposition check_point_gas = {
    0.77824, 0.02,    0.06,    0.08,    0.03,    0.0015, 0.003,  0.0005, 0.00165, 0.00215, 0.00088,
    0.00024, 0.00015, 0.00009, 0.004,   0.005,   0.002,  0.0001, 0.0025, 0.007,   0.001,
};

// A dry pipeline gas of twelve components (mole percent), inside the normal
// range of the DETAIL equation: methane 88.5, nitrogen 3.0, carbon dioxide
// 1.5, ethane 5.0, propane 1.2, isobutane 0.25, n-butane 0.3, isopentane
// 0.08, n-pentane 0.07, n-hexane 0.05, n-heptane 0.03, helium 0.02.
inline constexpr GasComposition pipeline_gas = {
    0.885, 0.03, 0.015, 0.05, 0.012, 0.0025, 0.003, 0.0008, 0.0007, 0.0005, 0.0003,
    0.0,   0.0,  0.0,   0.0,  0.0,   0.0,    0.0,   0.0,    0.0002, 0.0,
};
