// The flow converters: after the flow equation of a record has changed (from
// old_equation to flow_equation), flow_max and flow_norm are converted so
// that they keep describing the same physical flow.  Both leave calculated
// at 0: the results no longer belong to the inputs.
#pragma once

#include "record/calculation_record.h"

// Between liquid equations: densities and specific gravities are converted
// with the density of water at 60 deg F, flows between barrels per day at
// base conditions, gallons per minute at flowing conditions and lb/h.  From a
// gas or vapour equation the fluid data are reset instead.
void convert_liquid_flows(CalcRecord& r, int old_equation);

// Between gas and vapour equations: flows between scfh, actual ft3/h and
// lb/h through the base and flowing densities of the old equation.  From a
// liquid equation the fluid data are reset instead.
void convert_gas_flows(CalcRecord& r, int old_equation);

// Density of water at 60 deg F (lb/ft3), the reference of specific gravity.
double water_density_60f();
