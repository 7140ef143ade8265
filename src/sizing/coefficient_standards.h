// The discharge-coefficient standards of the concentric orifice plate: their
// codes in `standard` and the one table of their names, which the meter
// selection lists, the Meter/Pipe Data window and the calculation sheet show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/calculation_record.h"

// The codes (OrificeStandard) are the record's: 1 to 3 and 6 are offered by
// the lists; 4 belongs to the integral orifice (ifoa_standard_text).

struct StandardNames {
    int16_t code;
    std::string_view pick_item;    // item of the meter selection's standard lists
    std::string_view screen_text;  // Meter/Pipe Data window, at most 23 characters
    std::string_view sheet_text;   // calculation sheet, after "C-std:", at most 23 characters
};

// The offered standards.  The Buckingham item carries three trailing blanks, so a
// list without the Reader-Harris/Gallagher item is as wide as one with it.
inline constexpr std::array<StandardNames, 4> standard_names_table = {{
    {standard_stolz, "Stolz-asme mfc-3m (1989)", "ASME/ISO", "ASME MFC-3M/ISO 5167"},
    {standard_rhg, "Reader/harris-api 2530/aga 3 (1992)", "API/AGA (92)", "API 2530/AGA 3 (1992)"},
    {standard_buckingham, "Buckingham-api 2530/aga 3 (1985)   ", "API/AGA (85-91)", "API 2530/AGA 3 (1985)"},
    {standard_iso_5167_2003, "ISO 5167-2:2003", "ISO 5167-2:2003", "ISO 5167-2:2003"},
}};

// The standard text of an integral orifice assembly, on the screen and the sheet.
inline constexpr std::string_view ifoa_standard_text = "FOXBORO IFOA";

// Names of an offered standard code; nullptr for any other code.
constexpr const StandardNames* standard_names(int code) {
    for (const StandardNames& n : standard_names_table)
        if (n.code == code) return &n;
    return nullptr;
}

// ISO 5167-2:2003 governs a concentric plate (meter_style 1) with flange,
// corner or D and D/2 taps under its code; pipe taps have no ISO equation and
// keep the Stolz pipe-tap form.  The caller checks that the meter is an
// orifice plate (meter_type 1, or 6 measured on one).
inline bool iso_5167_2003_plate(const CalcRecord& r) {
    return r.standard == standard_iso_5167_2003 && r.meter_style == 1 && r.tap_style >= 1 && r.tap_style <= 3;
}

// The standards that take the differential at a 68 deg F reference: Stolz
// and, for an orifice plate it governs, ISO 5167-2:2003.  The API/AGA
// standards take it at 60 deg F.
inline bool expects_68f_reference(const CalcRecord& r) {
    return r.standard == standard_stolz || (r.meter_type == meter_orifice && iso_5167_2003_plate(r));
}
