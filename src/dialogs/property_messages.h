// The messages of the property correlations, raised on the dialog side: the
// correlations themselves draw nothing and return what happened.
#pragma once

#include "fluids/property_correlations.h"

// The molar volume of a liquid-density result; shows WARNING #25 first when
// the reduced temperature lies outside the correlation's range (the one place
// that raises it).
double report_liquid_volume(const LiquidVolume& result);
