// The units of the numbers of a CSV file: a label the file gives, looked up
// among the labels of every unit system of the settings (the current one
// first, then ENGLISH, S.I., MKS, CGS and CUSTOM), and the conversion it
// stands for, both ways.  The export writes through the conversion of the
// current system's label and the import reads through the conversion of the
// label the file names, so a file written in any of the systems reads back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number as a file writes it, in decimal: digits x 10^exponent (at most
// 19 significant digits are kept; more are past what a double holds).
struct DecimalText {
    bool negative = false;
    uint64_t digits = 0;
    int exponent = 0;
};

// A number in plain decimal: an optional minus, digits with an optional
// point, an optional exponent (e or E, optional sign, digits); no blanks, no
// plus sign in front, no hexadecimal, no inf or nan.
std::optional<DecimalText> parse_decimal(std::string_view text);

struct CsvConversion {
    enum class Form {
        identity,     // as stored
        factor,       // shown = internal x factor
        gauge,        // shown = (internal psia - atmospheric) x factor
        temperature,  // a temperature scale (scale)
        gravity_si,   // m/s2 for the internal ft/s2
    };
    Form form = Form::identity;
    double factor = 1.0;
    DecimalText factor_decimal{false, 1, 0};  // the factor as the decimal it was written as
    int scale = 0;  // temperature: 0 deg F, 1 deg C, 2 deg R, 3 deg K

    // `atm` is the row's atmospheric pressure (psia), for a gauge pressure.
    // The shown value, in double arithmetic (the start of the search for the
    // text the export writes).
    double to_file(double internal, double atm) const;
    // The internal value of a decimal text, converted exactly: the unit's
    // definition applied to the decimal number itself (60 deg F is 519.67
    // deg R, 2540 mm is 100 in.), rounded once to the nearest double.  The
    // factor is taken as the shortest decimal of the stored factor.
    double from_decimal(const DecimalText& shown, double atm) const;
    // The shown value of an internal one, converted exactly the other way,
    // to 19 significant digits: from_decimal of it gives `internal` back.
    DecimalText to_decimal(double internal, double atm) const;
    bool needs_atmosphere() const { return form == Form::gauge; }
};

// A fluid pressure: a gauge label (gauge conversion) or an absolute label.
std::optional<CsvConversion> fluid_pressure_unit(std::string_view label);
// A pressure that is always absolute: the absolute labels only.
std::optional<CsvConversion> absolute_pressure_unit(std::string_view label);
// "deg F", "deg C", "deg R", "deg K".
std::optional<CsvConversion> temperature_unit(std::string_view label);
// A quantity of the unit tables (a flow category, dp, density, viscosity,
// bore, pipe): its labels in the unit systems.
std::optional<CsvConversion> quantity_unit(int q, std::string_view label);
// "ft/s2" or "m/s2".
std::optional<CsvConversion> gravity_unit(std::string_view label);
// The empty label of a value without a unit.
std::optional<CsvConversion> no_unit(std::string_view label);
