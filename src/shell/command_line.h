// The command line: quorvel takes no arguments to run; --help and --version
// answer on standard output and end at once, with or without a terminal.
#pragma once

#include <cstdio>

// What the arguments ask for.  Anything else than nothing, --help or
// --version is a usage error.
enum class CommandLine { run, help, version, usage_error };
CommandLine parse_command_line(int argc, const char* const* argv);

// Answers --help, --version or a usage error; returns the exit status
// (0, or 2 for a usage error, whose text goes to err).
int answer_command_line(CommandLine what, std::FILE* out, std::FILE* err);
