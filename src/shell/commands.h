// The commands of the Tag, fLuid, Sizing, fActors, Meter/pipe, Calc, Base,
// Utility and Help pull-downs and "Shell to dos" of the File pull-down, each run by
// its item of the menu tree.
#pragma once

#include "screen/menus.h"

// Tag
void enter_tag_data(MenuBar& bar);

// fLuid
void input_fluid_properties_command(MenuBar& bar);
void calc_fluid_properties_command(MenuBar& bar);
void clear_all_data_command(MenuBar& bar);
void gas_volume_flow_command(MenuBar& bar);
void vapor_mass_flow_command(MenuBar& bar);
void liquid_volume_flow_command(MenuBar& bar);
void liquid_mass_flow_command(MenuBar& bar);
// "clear all Data": asks "CLEAR ALL FLUID DATA?"; on "Yes" the fluid and the
// data-sheet resets, the print counters go to 0 and the record is marked
// changed.
void clear_all_fluid_data();
// "Calc fluid properties": the fluid data menu, then the five correction
// switches off.
void calc_fluid_properties();

// Sizing
void input_sizing_data_command(MenuBar& bar);
void bore_calc_command(MenuBar& bar);
void flow_calc_command(MenuBar& bar);
void dp_calc_command(MenuBar& bar);
void crit_bore_calc_command(MenuBar& bar);
void crit_flow_calc_command(MenuBar& bar);

// fActors
void manometer_command(MenuBar& bar);
void drain_vent_command(MenuBar& bar);
void water_vapor_command(MenuBar& bar);
void sat_liquid_command(MenuBar& bar);
void quality_command(MenuBar& bar);

// Meter/pipe
void meter_type_command(MenuBar& bar);
void meter_material_command(MenuBar& bar);
void nominal_pipe_command(MenuBar& bar);
void schedule_command(MenuBar& bar);
void pipe_id_command(MenuBar& bar);
void pipe_material_command(MenuBar& bar);

// Calc
void calculate_command(MenuBar& bar);
void flow_uncertainty_command(MenuBar& bar);

// Base
void tap_location_command(MenuBar& bar);
void base_pressure_command(MenuBar& bar);
void base_temperature_command(MenuBar& bar);
void dp_ref_temperature_command(MenuBar& bar);
void atm_pressure_command(MenuBar& bar);

// Utility
void units_command(MenuBar& bar);
void screen_colours_command(MenuBar& bar);
void printer_setup_command(MenuBar& bar);
void user_data_command(MenuBar& bar);
void file_path_command(MenuBar& bar);
void uncertainty_inputs_command(MenuBar& bar);

// Help
void help_fluid_command(MenuBar& bar);
void help_sizing_command(MenuBar& bar);
void help_results_command(MenuBar& bar);
void help_factors_command(MenuBar& bar);
void help_symbols_command(MenuBar& bar);
void help_flow_uncertainty_command(MenuBar& bar);
void about_command(MenuBar& bar);

// File
void shell_to_dos(MenuBar& bar);
