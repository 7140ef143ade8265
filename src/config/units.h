// Unit systems and conversions.  Every quantity is held in fixed internal
// units (English engineering units, absolute pressure in psia, temperature in
// degrees Rankine); these functions convert to and from what the current unit
// system of the settings shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config/settings.h"

// The current unit system; a stored value outside 0..4 counts as ENGLISH.
int current_unit_system();

// Internal value x of quantity q times its factor in the current system (a
// quantity number outside the table converts nothing).
double to_display(int q, double x);
// Displayed value v of quantity q back to internal units.
double from_display(int q, double v);
// The label of quantity q in the current system; for pressure the gauge or
// the absolute label according to the current pressure system.
std::string unit_label(int q);

// Internal psia to psi on the current gauge/absolute basis (before the
// pressure factor).  An internal 0 (not entered) stays 0 in gauge mode.
double pressure_to_display(double p);
// Psi on the current basis (after from_display) to internal psia.
double pressure_from_display(double v);

// The label of an absolute pressure in the current system, whatever the
// pressure system (vapour and reference pressures are always absolute).
std::string absolute_pressure_label();

// The unit systems in the order a label a file or a script gives is looked
// for among their labels: the current one first, then ENGLISH, S.I., MKS,
// CGS and CUSTOM, so a value written in any of the systems reads back.
std::array<int, unit_systems> unit_systems_in_lookup_order();

// What a pressure label of the unit systems stands for: shown = psi x
// factor, measured from the atmospheric pressure when gauge.
struct PressureLabelUnit {
    double factor = 1.0;
    bool gauge = false;
};
// A fluid pressure's label: first the label each system shows (its absolute
// one where it works in absolute pressures, else its gauge one), then the
// other label of any system (a value from a system switched since).
std::optional<PressureLabelUnit> fluid_pressure_label_unit(std::string_view label);
// A pressure that is always absolute: the absolute labels only.
std::optional<PressureLabelUnit> absolute_pressure_label_unit(std::string_view label);
// The temperature scale a label names: 0 "deg F", 1 "deg C", 2 "deg R",
// 3 "deg K" (the labels temp_label gives).
std::optional<int> temperature_label_scale(std::string_view label);

// Local acceleration of gravity (internal ft/s2): ft/s2 in English units,
// m/s2 in the others.
double gravity_to_display(double ft_per_s2);
double gravity_from_display(double v);
const char* gravity_label();

// Rankine to the current temperature scale; an internal 0 shows as 0 on the
// normal scales.
double temp_to_display(double t);
// The current temperature scale to Rankine.
double temp_from_display(double v);
// Rankine to deg F or deg C (by the current temp_metric), always the normal scale.
double temp_to_normal_scale(double t);
// "deg F", "deg C", "deg R" or "deg K" for the current system.
const char* temp_label();

// Recomputes calc_record.dp_ref_factor from dp_unit_kind and dp_ref_temp.
void update_dp_ref_factor();

// Stores a label for quantity q in system sys, cut to the quantity's length.
void set_unit_label(int q, int sys, std::string_view text);
// The same for the absolute pressure label.
void set_pressure_abs_label(int sys, std::string_view text);
