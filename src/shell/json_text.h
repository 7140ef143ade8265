// The pieces of the JSON the commands for scripts write.
#pragma once

#include <string>
#include <string_view>

// A CP437 text as a JSON string (UTF-8, with its quotes and escapes).
std::string json_string(std::string_view cp437);

// A number as `quorvel calc --json` writes its results: 10 significant
// digits; null for a value that is not finite.
std::string json_number(double v);

// A number with 17 significant digits, enough to give the double back
// exactly (trailing zeros kept); null for a value that is not finite.
std::string json_exact_number(double v);

// {"value": NUMBER, "unit": "UNIT"}, the number already written.
std::string json_quantity(const std::string& number, std::string_view unit);
