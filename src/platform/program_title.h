// The program's names as they appear on the title screen, the main screen,
// the about box and the report headings.
#pragma once

#include <string_view>

inline constexpr std::string_view maker_name = "Velkarn";
inline constexpr std::string_view product_name = "Quorvel";
// The version is the project's (CMakeLists.txt), one number everywhere.
inline constexpr std::string_view program_version = QUORVEL_VERSION;
// The product name followed by its version.
inline constexpr std::string_view program_title = "Quorvel Version " QUORVEL_VERSION;
inline constexpr std::string_view program_subtitle = "Flow Meter Sizing";
