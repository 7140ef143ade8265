// The printer command: the program that takes a print job on its standard
// input (the system spooler).  It is a setting of its own, outside the
// 1946-byte settings image (which stays byte for byte as it is): one line in
// the file "quorvel.printer" beside the configuration file.  The environment
// variable QUORVEL_PRINTER, when set and not blank, overrides it for the run
// without being saved.  The command is split on blanks into an argument
// vector and never given to a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view default_printer_command = "lp -o raw";
inline constexpr std::string_view printer_command_variable = "QUORVEL_PRINTER";

// The setting as held in memory: on first use read from the file (its first
// line), else the default.  This is what the printer setup shows and edits.
const std::string& printer_command();
// Changes the setting in memory; save_printer_command writes it.
void set_printer_command(std::string_view command);
// Writes the setting to its file (a temporary file renamed into place).
// Returns 0, or the errno of the failure for the caller to show
// (report_file_error); the setting in memory keeps the new value.
int save_printer_command();
// Forgets the setting in memory, so the next use reads the file again (after
// the configuration directory changed; tests).
void reload_printer_command();

// The file of the setting: beside quorvel.ini (the current directory, or the
// shared configuration directory in a network installation).
std::string printer_command_path();

// The argument vector that prints: QUORVEL_PRINTER when set and not blank,
// else the setting, else the default; split on blanks (spaces and tabs).
std::vector<std::string> printer_argv();
std::vector<std::string> split_on_blanks(std::string_view command);
