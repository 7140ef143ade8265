// The configuration and network files as the user meets them: each read or
// write of config/config_files.h, repeated while the critical-error dialog
// answers Retry for a device error, and its failure shown.
#pragma once

// Replaces the settings image by the configuration file: 1 when read, 0 when
// the file is missing or damaged (a file of the wrong size is deleted with
// ERROR #101, or ERROR #100 when it cannot be deleted).
int read_configuration();

// Writes the settings image to the configuration file (the old file stays
// whole when the write fails).  Returns 1 when written; a failure shows the
// DOS ERROR of its cause (device errors go to the critical-error dialog).
int write_configuration();

// Fills calc_record.net_dir from the network file.  A missing file, or one
// that is not 64 bytes long (deleted), gives ERROR #105 and leaves net_dir as
// it was.
void read_network_file();
