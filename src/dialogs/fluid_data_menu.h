// The FLUID DATA MENU ("Calc fluid properties"): steam and water, database
// fluids and mixtures fill the fluid fields of the record.
#pragma once

void fluid_data_menu();
