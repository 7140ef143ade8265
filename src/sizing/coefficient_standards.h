// The discharge-coefficient standards: their codes in `standard`, the one
// table of their names, which the meter selection lists, the Meter/Pipe Data
// window and the sheets show, and which meters each ISO 5167 code governs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "record/calculation_record.h"
#include "sizing/iso_5167_devices.h"

// The codes (OrificeStandard) are the record's: 1 to 3 and 6 are offered by
// the orifice plates' lists, 7 by the nozzle styles and 8 by the venturi
// styles; 4 belongs to the integral orifice (ifoa_standard_text).

struct StandardNames {
    int16_t code;
    std::string_view pick_item;    // item of the meter selection's standard lists
    std::string_view screen_text;  // Meter/Pipe Data window, at most 23 characters
    std::string_view sheet_text;   // calculation sheet, after "C-std:", at most 23 characters
};

// The offered standards.  The Buckingham item carries three trailing blanks, so a
// list without the Reader-Harris/Gallagher item is as wide as one with it.
inline constexpr std::array<StandardNames, 6> standard_names_table = {{
    {standard_stolz, "Stolz-asme mfc-3m (1989)", "ASME/ISO", "ASME MFC-3M/ISO 5167"},
    {standard_rhg, "Reader/harris-api 2530/aga 3 (1992)", "API/AGA (92)", "API 2530/AGA 3 (1992)"},
    {standard_buckingham, "Buckingham-api 2530/aga 3 (1985)   ", "API/AGA (85-91)", "API 2530/AGA 3 (1985)"},
    {standard_iso_5167_2003, "ISO 5167-2:2003", "ISO 5167-2:2003", "ISO 5167-2:2003"},
    // Chosen with the nozzle and venturi styles (meter_lists.h), not from a standard list.
    {standard_iso_5167_3_2003, "ISO 5167-3:2003", "ISO 5167-3:2003", "ISO 5167-3:2003"},
    {standard_iso_5167_4_2003, "ISO 5167-4:2003", "ISO 5167-4:2003", "ISO 5167-4:2003"},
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

// The ISO 5167-3:2003 devices by nozzle meter_style 1 to 4: the long radius
// nozzle stands where the ASME long-radius nozzle does; the throat-tap nozzle
// has no form in the standard.
inline constexpr std::array<std::optional<IsoDevice>, 4> iso_nozzle_by_style = {
    IsoDevice::long_radius_nozzle, std::nullopt, IsoDevice::isa_1932_nozzle, IsoDevice::venturi_nozzle};
// The ISO 5167-4:2003 tubes by venturi meter_style 1 machined, 2 rough-cast
// ("as cast"), 3 rough-welded sheet-iron inlet.
inline constexpr std::array<std::optional<IsoDevice>, 3> iso_venturi_by_style = {
    IsoDevice::venturi_machined, IsoDevice::venturi_as_cast, IsoDevice::venturi_rough_welded};

// The codes of the ISO 5167-3:2003 nozzles and the ISO 5167-4:2003 venturi
// tubes, chosen with the nozzle and venturi styles.
constexpr bool is_iso_5167_3_or_4(int standard) {
    return standard == standard_iso_5167_3_2003 || standard == standard_iso_5167_4_2003;
}

// The ISO 5167 device that the record's meter and standard choose: an
// orifice plate under ISO 5167-2:2003, a nozzle under ISO 5167-3:2003, a
// venturi tube under ISO 5167-4:2003; nullopt for every other meter and
// standard (an entered coefficient has none either).
inline std::optional<IsoDevice> iso_device_of(const CalcRecord& r) {
    const auto by_style = [&r](const auto& table) -> std::optional<IsoDevice> {
        if (r.meter_style < 1 || r.meter_style > static_cast<int>(table.size())) return std::nullopt;
        return table[static_cast<std::size_t>(r.meter_style - 1)];
    };
    if (r.meter_type == meter_orifice && iso_5167_2003_plate(r)) return IsoDevice::orifice_plate;
    if (r.meter_type == meter_nozzle && r.standard == standard_iso_5167_3_2003) return by_style(iso_nozzle_by_style);
    if (r.meter_type == meter_venturi && r.standard == standard_iso_5167_4_2003) return by_style(iso_venturi_by_style);
    return std::nullopt;
}

// A nozzle or venturi tube that ISO 5167-3:2003 or -4:2003 governs: its C,
// expansibility and limits are the standard's.
inline bool iso_nozzle_or_venturi(const CalcRecord& r) {
    const std::optional<IsoDevice> d = iso_device_of(r);
    return d.has_value() && *d != IsoDevice::orifice_plate;
}

// The standards that take the differential at a 68 deg F reference: Stolz
// and, for a meter they govern, the ISO 5167 parts.  The API/AGA standards
// take it at 60 deg F.
inline bool expects_68f_reference(const CalcRecord& r) {
    return r.standard == standard_stolz || iso_device_of(r).has_value();
}
