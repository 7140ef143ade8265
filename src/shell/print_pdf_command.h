// The sheets of the command line as pictures:
//
//   quorvel print calc|data|calibration FILE.cal --pdf [-o FILE.pdf]
//   quorvel print calc|data|calibration PROJECT.prj --pdf [-o FILE.pdf]
//   quorvel print calibration FILE.cal --svg [-o FILE.svg]
//
// A calculation file gives a one-sheet document; a project (by its
// extension .prj) one document with the sheet of every calculated tag in
// tag order and a bookmark for each, the tags left out (not calculated, or
// damaged) named on standard error with the project; a project the
// database cannot read to its end gives no document.  --svg writes the
// calibration curve alone.  Without -o the document goes to standard output.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

// True when the arguments of "print" ask for a picture (--pdf or --svg).
bool is_picture_print(const std::vector<std::string_view>& args);

// Runs it on the loaded settings.  0 when every sheet was written and
// nothing was reported; 1 when a file failed, a tag was left out or a
// message was shown; 2 for arguments that do not make a picture command
// (the caller prints the usage).
int print_picture_command(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);
