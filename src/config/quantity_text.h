// A pressure or a temperature as a script gives it: a plain decimal number,
// optionally followed by its unit ("150psig", "1.5 MPa", "10bar", "400K",
// "366degF", "200degC").  Without a unit the number is in the shown unit of
// the current unit system (and on its gauge or absolute basis), as a field of
// the screens takes it.  A unit is a name of the SI and English units
// (psia, psig, Pa, kPa, MPa, bar ... K, R, degF, degC), or a pressure or
// temperature label of any unit system of the settings ("bars-g", "kPa-a",
// "deg K", a custom label).  Units are matched letter for letter ("mPa" is
// no "MPa"), and a bare "psi", neither gauge nor absolute, is none.
#pragma once

#include <optional>
#include <string_view>

// The whole text as a plain decimal number: an optional minus, digits with
// an optional point, an optional exponent; no blanks, no plus sign, no
// hexadecimal, nothing after it, finite.
std::optional<double> number_from_text(std::string_view text);

// The pressure in psia, or nothing when the text is no number with a
// pressure unit this program knows.  A gauge pressure is measured from
// `atm_psia`, the atmospheric pressure of the record it is for.
std::optional<double> pressure_from_text(std::string_view text, double atm_psia);
// The temperature in deg R, or nothing for a text that is not one.
std::optional<double> temperature_from_text(std::string_view text);
