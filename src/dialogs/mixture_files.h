// Saving and retrieving mixture files (*.mix) in the data directory, as the
// mixture table and the natural gas analysis do it.
#pragma once

#include <optional>
#include <string_view>

#include "fluids/mixture_file.h"

// F4: the file name prompt (the last name cut at its extension), the
// overwrite question for an existing file, then the file written (a device
// error offers a retry; any other error is shown).  Nothing is written when
// the prompt is cancelled or the question answered with Cancel.
void save_mixture_file(const MixtureFile& m);

// F5: the file list over the data directory with "*.mix", then the chosen
// file read.  The file's contents when one was chosen and read (usable or
// not: see MixtureFileRead); nothing when none was chosen or it could not be
// read (the error shown).
std::optional<MixtureFileRead> retrieve_mixture_file();

// Leaving a mixture (or a gas analysis) that was not saved: a tone, then a
// shadowed window (rows 12 to 15, columns 13 to 67) with the title, the
// warning line and "you exit now!  Do you still want to exit (y/n)?"; true
// for yes.
bool confirm_unsaved_exit(std::string_view title, std::string_view warning);
