// The configuration file quorvel.ini (the settings image, byte for byte) and
// the network file quorvel.net (the name of a shared configuration directory).
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"  // join_path

// The configuration file: in the current directory, or in net_dir when
// network_install is 1.
std::string configuration_path();
// The network file: in the current directory, or in net_file_dir when
// network_install is 1.
std::string network_file_path();

// Replaces the settings image by the configuration file: 1 when read, 0 when
// the file is missing or damaged (a file of the wrong size is deleted with
// ERROR #101, or ERROR #100 when it cannot be deleted).
int read_configuration();

// Writes the settings image to the configuration file: to a temporary file in
// the same directory that is then renamed into place, so the old file stays
// whole when the write fails.  Returns 1 when written; a failure shows the
// DOS ERROR of its cause (device errors go to the critical-error dialog).
int write_configuration();

// Fills calc_record.net_dir from the network file (terminated at 63
// characters).  A missing file, or one that is not 64 bytes long (deleted),
// gives ERROR #105 and leaves net_dir as it was.
void read_network_file();
