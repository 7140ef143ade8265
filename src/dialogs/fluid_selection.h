// Database fluids: the GAS/VAPOR MENU and LIQUID MENU of the fluid data menu,
// the single-component and mixture selections they start, the PRESSURE &
// TEMPERATURE form and the flow-equation choice that stores the results.
#pragma once

#include "fluids/database_fluids.h"

// "GAS/VAPOR MENU": a single gas from the database, a gas mixture, or a
// natural gas analysis.
void gas_vapor_menu();
// "LIQUID MENU": a single liquid from the database or a liquid mixture.
void liquid_menu();

// mode 1: one component chosen in the properties browser; 2: a mixture
// composed on the mixture table.  Every way to the end (all but a record
// that cannot be read) leaves calculated and saved_flag 0.
void gas_selection(int mode);
void liquid_selection(int mode);

// The flowing pressure and temperature of the record, edited in place in the
// shown units: 1 when the temperature was left with Enter, 0 after Esc.
int pressure_temperature_form();

// "EQUATION OF STATE" with the two natural-gas equations first, as the
// natural gas analysis asks it: the code, 0 on Esc.
int choose_natural_gas_equation();

// Notes in the record the gas selection just stored, for the calculation
// sheet: the equation and, for a mixture, the table's components.
void remember_gas_selection(int eos_code, const ComponentTable& table, bool mixture);

// After a calculation that did not end the selection: the flow-equation
// lists (the base/flowing list only when the base is available, else the
// flowing-conditions code is taken without asking), then the properties
// stored by the record's flow equation.
void choose_and_store_flow_equation(FluidKind kind, const FluidResult& result);
