// What the commands for scripts share to write their result: the bytes to
// the file -o names or to standard output, and the record made ready for a
// sheet as the Print menu would find it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The bytes to `output` (the name after -o), or to standard output when it
// is "".  -o writes through a FIFO or a device as a redirection does and
// replaces any other file whole (write_command_output); a failure is written
// to err as the program's message of its errno, and gives false.  Standard
// output is checked once the command is done (run_script_command).
bool deliver_output(const std::string& output, std::string_view bytes, std::FILE* out, std::FILE* err);

// The meter's names as the main screen fills them in before the Print menu
// can be reached: the short type name is not stored in a file.
void prepare_record_for_sheets();
