// Texts and places of the meter selection's pick lists.  Each item's single
// upper-case letter is its hot letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "sizing/coefficient_standards.h"

namespace meter_lists {

// A pick list as shown: its title, left column and items (top row 10).
struct PickList {
    std::string_view title;
    int left;
    std::span<const std::string_view> items;
};

inline constexpr int top_row = 10;

inline constexpr std::array<std::string_view, 6> meter_type_items = {
    "Orifice", "Nozzle", "Venturi", "Universal venturi tube", "Lo-loss tube", "Enter discharge coefficient",
};
inline constexpr std::array<std::string_view, 4> critical_meter_type_items = {
    "Asme long radius/iso cylin nozzle", "iso Toroidal nozzle", "Square-edged orifice plate",
    "Enter discharge coefficient",
};
inline constexpr std::array<std::string_view, 7> orifice_style_items = {
    "Concentric", "Segmental", "Eccentric", "Foxboro integral orifice", "Honed meter run", "Quadrant orifice",
    "coNic orifice",
};
inline constexpr std::array<std::string_view, 2> critical_orifice_style_items = {
    "Square-edged", "Thick square-edged",
};
inline constexpr std::array<std::string_view, 4> concentric_tap_items = {
    "Flange taps", "Corner taps", "Radius - d & d/2 taps", "Pipe - 2-1/2d & 8d taps",
};
// The standards offered for each kind of concentric taps, as codes: flange
// and corner taps take all four, D and D/2 taps all but the 1992 equation
// (written for flange and corner taps), pipe taps Stolz and Buckingham.
inline constexpr std::array<int16_t, 4> flange_corner_standards = {standard_stolz, standard_rhg, standard_buckingham,
                                                                   standard_iso_5167_2003};
inline constexpr std::array<int16_t, 3> radius_standards = {standard_stolz, standard_buckingham,
                                                            standard_iso_5167_2003};
inline constexpr std::array<int16_t, 2> pipe_tap_standards = {standard_stolz, standard_buckingham};

// The pick-list items of a list of standard codes, from the names table.
template <std::size_t N>
constexpr std::array<std::string_view, N> standard_items(const std::array<int16_t, N>& codes) {
    std::array<std::string_view, N> items{};
    for (std::size_t i = 0; i < N; ++i) items[i] = standard_names(codes[i])->pick_item;
    return items;
}
inline constexpr auto flange_corner_standard_items = standard_items(flange_corner_standards);
inline constexpr auto radius_standard_items = standard_items(radius_standards);
inline constexpr auto pipe_tap_standard_items = standard_items(pipe_tap_standards);
inline constexpr std::array<std::string_view, 2> segmental_tap_items = {
    "Flange taps", "Vena contracta taps",
};
inline constexpr std::array<std::string_view, 4> eccentric_tap_items = {
    "Flange(180 deg) top taps", "fLange(90 deg) side taps", "Vena contracta(180 deg) top taps",
    "vEna contracta(90 deg) side taps",
};
inline constexpr std::array<std::string_view, 4> ifoa_style_items = {
    "Quadrant-edged - 1/2\" dia", "Square-edged - 1/2\" dia", "sqUare-edged - 1\" dia",
    "squAre-edged - 1-1/2\" dia",
};
inline constexpr std::array<std::string_view, 2> plain_tap_items = {
    "Flange taps", "Corner taps",
};
// The nozzle and venturi styles: the equations of ASME MFC-3M (1989) first,
// then the devices of ISO 5167-3:2003 and ISO 5167-4:2003 (each item its
// meter_style and standard; an ASME item keeps the standard the tag has,
// unless that is an ISO code of these meters).
struct StyleChoice {
    int16_t meter_style;
    int16_t iso_standard;  // 0: the ASME equations
};
inline constexpr std::array<std::string_view, 7> nozzle_style_items = {
    "Asme long radius", "asme Throat tap", "Isa nozzle", "Venturi nozzle(isa inlet)",
    "iso 5167-3 Long radius", "iso 5167-3 iSa 1932", "iso 5167-3 veNturi nozzle",
};
inline constexpr std::array<StyleChoice, 7> nozzle_style_choices = {{
    {1, 0}, {2, 0}, {3, 0}, {4, 0},
    {1, standard_iso_5167_3_2003}, {3, standard_iso_5167_3_2003}, {4, standard_iso_5167_3_2003},
}};
inline constexpr std::array<std::string_view, 6> venturi_style_items = {
    "Machined inlet", "Rough-cast inlet", "rough-Welded sheet iron",
    "iso 5167-4 maChined convergent", "iso 5167-4 As cast convergent", "iso 5167-4 rougH-welded sheet iron",
};
inline constexpr std::array<StyleChoice, 6> venturi_style_choices = {{
    {1, 0}, {2, 0}, {3, 0},
    {1, standard_iso_5167_4_2003}, {2, standard_iso_5167_4_2003}, {3, standard_iso_5167_4_2003},
}};
inline constexpr std::array<std::string_view, 2> venturi_exit_items = {
    "Exit cone - 15 deg", "eXit cone - 7 deg",
};

inline constexpr PickList meter_type{"METER TYPE", 26, meter_type_items};
inline constexpr PickList critical_meter_type{"METER TYPE", 23, critical_meter_type_items};
inline constexpr PickList orifice_style{"ORIFICE STYLE", 28, orifice_style_items};
inline constexpr PickList critical_orifice_style{"ORIFICE STYLE", 30, critical_orifice_style_items};
inline constexpr PickList concentric_taps{"TAP STYLE", 28, concentric_tap_items};
inline constexpr PickList segmental_taps{"TAP STYLE", 30, segmental_tap_items};
inline constexpr PickList eccentric_taps{"TAP STYLE", 23, eccentric_tap_items};
inline constexpr PickList ifoa_style{"IFOA STYLE", 27, ifoa_style_items};
inline constexpr PickList plain_taps{"TAP STYLE", 34, plain_tap_items};
inline constexpr PickList nozzle_style{"NOZZLE STYLE", 27, nozzle_style_items};
inline constexpr PickList venturi_style{"VENTURI STYLE", 28, venturi_style_items};
inline constexpr PickList venturi_exit{"VENTURI EXIT", 30, venturi_exit_items};

// A standard list and the code each of its items sets.
struct StandardList {
    PickList list;
    std::span<const int16_t> codes;
};
inline constexpr StandardList flange_corner_standard_list{
    {"DISCHARGE COEFFICIENT STANDARD", 22, flange_corner_standard_items}, flange_corner_standards};
inline constexpr StandardList radius_standard_list{{"DISCHARGE COEFFICIENT STANDARD", 22, radius_standard_items},
                                                   radius_standards};
inline constexpr StandardList pipe_tap_standard_list{{"DISCHARGE COEFFICIENT STANDARD", 22, pipe_tap_standard_items},
                                                     pipe_tap_standards};

// The standard list of concentric tap_style 1 (flange), 2 (corner), 3 (D and D/2) or 4 (pipe).
constexpr const StandardList& standards_for_taps(int tap_style) {
    return tap_style <= 2 ? flange_corner_standard_list : tap_style == 3 ? radius_standard_list : pipe_tap_standard_list;
}

// Nominal pipe size (in.) that each integral orifice style fixes.
inline constexpr std::array<double, 4> ifoa_nominal_pipe = {0.5, 0.5, 1.0, 1.5};

}  // namespace meter_lists
