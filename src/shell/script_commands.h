// Commands for scripts, beside the full-screen program:
//
//   quorvel calc FILE.cal [--json]     calculate, print the Calculated Results
//   quorvel batch PROJECT.prj          batch calculation with its .chk file
//   quorvel export PROJECT.prj [-o FILE.csv]
//   quorvel import PROJECT.prj FILE.csv
//   quorvel print calc|data|calibration FILE.cal [-o FILE.txt]
//   quorvel print calc|data|calibration FILE.cal|PROJECT.prj --pdf [-o FILE.pdf]
//   quorvel print calibration FILE.cal --svg [-o FILE.svg]
//   quorvel steam [--formulation ...] ...  steam and water properties (steam_command.h)
//   quorvel gas ...                    a gas's properties (shell/gas_command.h)
//
// They need no terminal: the calculation runs on an in-memory screen and
// every message is written as text to standard error.  The settings are
// those of quorvel.ini in the current directory when it is there (read, never
// written), else the factory defaults.  Exit status 0 on success, 1 when a
// calculation or a file failed, 2 for a usage error.
#pragma once

#include <cstdio>
#include <string_view>

// The forms above as the usage text lists them, one a line, each after
// "quorvel " (the first after the caller's "Usage: quorvel ").
inline constexpr std::string_view script_command_forms =
    "calc FILE.cal [--json]\n"
    "       quorvel batch PROJECT.prj\n"
    "       quorvel export PROJECT.prj [-o FILE.csv]\n"
    "       quorvel import PROJECT.prj FILE.csv\n"
    "       quorvel print calc|data|calibration FILE.cal [-o FILE.txt]\n"
    "       quorvel print calc|data|calibration FILE.cal|PROJECT.prj --pdf [-o FILE.pdf]\n"
    "       quorvel print calibration FILE.cal --svg [-o FILE.svg]\n"
    "       quorvel steam [--formulation ifc67|if97] [--pressure P] [--temperature T]\n"
    "                     [--quality X | --saturated liquid|vapor] [--si] [--json]\n"
    "       quorvel gas [--method detail|gerg|srk|rk|bwr] --pressure P --temperature T (--mix FILE.mix | KEY=PERCENT ...) [--json]\n";

// True when the first argument names one of the commands above.
bool is_script_command(std::string_view word);

int run_script_command(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
