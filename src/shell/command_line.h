// The command line: quorvel takes no arguments to run the full-screen
// program; --help and --version answer on standard output and end at once,
// with or without a terminal; the commands for scripts (script_commands.h)
// run without one.
#pragma once

#include <cstdio>

// What the arguments ask for.  Anything else than nothing, --help,
// --version or a script command is a usage error.
enum class CommandLine { run, help, version, script, usage_error };
CommandLine parse_command_line(int argc, const char* const* argv);

// Answers --help, --version or a usage error; returns the exit status
// (0, or 2 for a usage error, whose text goes to err).
int answer_command_line(CommandLine what, std::FILE* out, std::FILE* err);
