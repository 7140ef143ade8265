// The natural gas analysis: the 21 components of the natural-gas equations
// of state in one form with a mole-percent field each, as the laboratory
// reports them; then the equation of state (the two natural-gas equations
// first), the PRESSURE & TEMPERATURE form, the gas property calculation, the
// flow-equation choice and the storing of the mixture path.
#pragma once

#include <cstdint>

// The GAS/VAPOR MENU's "Natural gas analysis".  Every way to its end leaves
// calculated and saved_flag 0.
void natural_gas_analysis();

// The start-up check of the database records of the 21 components: each
// record the table names must hold the name it gives.  A component whose
// record does not is refused (ERROR #38) when its mole percent is not 0.
void check_natural_gas_database();
// The components refused by that check (bit i for component i); the check
// runs on first use when start-up did not run it.
uint32_t natural_gas_records_refused();
