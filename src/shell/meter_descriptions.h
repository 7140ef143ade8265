// The descriptive texts of the meter: the short meter-type name, the long
// meter and tap descriptions the reports print, and the style, standard and
// calculation texts of the Meter/Pipe Data window.  Every text follows from
// the meter codes of the record (meter_type, meter_style, tap_style,
// standard) and the calculation type.
#pragma once

#include <string_view>

// Sets calc_record.meter_type_name from the meter codes; a meter type without
// a short name leaves it as it was.
void fill_meter_type_name();
// Sets calc_record.meter_desc and tap_desc from the meter codes (a code
// without a text leaves the field as it was); for the critical-drop
// calculations the taps are "NONE" and the tap and instrument texts of the
// data sheet "N/A".
void fill_meter_descriptions();

// Style text of the Meter/Pipe Data window (row 7); empty for a code
// without one.
std::string_view meter_style_text();
// Standard text (row 18) before the critical-drop override; empty for a
// code without one.
std::string_view meter_standard_text();
// "CALCULATE FOR BORE" ... "CALC FLOW FOR CRIT DROP"; empty for another code.
std::string_view calc_type_text();
