// The system's print spooler (lp): a program started with an argument
// vector (never through a shell) that takes a whole print job on its
// standard input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True when a program can be started: a name holding "/" is taken as a
// path, any other name is looked for in PATH; it must be an executable
// regular file.
bool program_available(std::string_view program);

enum class SpoolResult {
    done,         // the spooler took every byte and exited with status 0
    not_started,  // no argument vector, or it could not be executed
    refused,      // the spooler exited with a failure status, or died of a signal
    broken_pipe,  // the spooler stopped reading part-way and exited with status 0
};

// Starts argv[0] (looked up in PATH) with argv, writes bytes to its standard
// input, closes it and waits for the spooler to end.  Its standard output
// (lp's "request id is ...") is discarded, so it cannot disturb the screen;
// its standard error is left as it is.  SIGPIPE is held back while writing,
// so a spooler that stops reading gives broken_pipe instead of killing the
// program.
SpoolResult spool_job(const std::vector<std::string>& argv, std::string_view bytes);
