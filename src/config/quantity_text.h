// A pressure or a temperature as a script gives it: a number, optionally
// followed by its unit ("150psig", "1.5 MPa", "10bar", "400K", "366degF",
// "200degC").  Without a unit the number is in the shown unit of the
// current unit system (and on its gauge or absolute basis), as a field of
// the screens takes it.  A gauge pressure is measured from the atmospheric
// pressure of the record.
#pragma once

#include <optional>
#include <string_view>

// The pressure in psia, or nothing when the text is no number with a
// pressure unit this program knows.
std::optional<double> pressure_from_text(std::string_view text);
// The temperature in deg R, or nothing for a text that is not one.
std::optional<double> temperature_from_text(std::string_view text);
