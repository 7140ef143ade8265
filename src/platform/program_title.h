// The program's names as they appear on the title screen, the main screen,
// the about box and the report headings.
#pragma once

#include <string_view>

inline constexpr std::string_view maker_name = "Velkarn";
inline constexpr std::string_view product_name = "Quorvel";
inline constexpr std::string_view program_version = "1.14";
// The product name followed by its version.
inline constexpr std::string_view program_title = "Quorvel Version 1.14";
inline constexpr std::string_view program_subtitle = "Flow Meter Sizing";
