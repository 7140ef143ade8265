// The FILE PATH dialog of the Utility pull-down: the directory of the data
// files.  The path is taken as typed (file names are case-sensitive) and must
// be absolute; a missing directory is created, with its parents, when the
// user says so.
#pragma once

// OK stores an existing (or newly created) directory as the data path and
// writes the configuration; CANCEL restores the working data directory from
// the data path; Esc closes and leaves the edited text as the working data
// directory for the rest of the run, the data path and the configuration
// file unchanged.
void file_path_dialog();
