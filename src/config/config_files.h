// The configuration file quorvel.ini (the settings image, byte for byte) and
// the network file quorvel.net (the name of a shared configuration
// directory): where they are and one attempt at reading or writing each.
// How a failure reaches the user is dialogs/configuration_files.h.
#pragma once

#include <string>

// The configuration file: in the current directory, or in net_dir when
// network_install is 1.
std::string configuration_path();
// The network file: in the current directory, or in net_file_dir when
// network_install is 1.
std::string network_file_path();

// What one attempt at reading a file found.
struct FileReadResult {
    enum Outcome { read, failed, wrong_size };
    Outcome outcome = failed;
    int err = 0;           // failed: the errno of the open or the read
    bool deleted = false;  // wrong_size: the file was deleted
};

// Reads the configuration file into the settings image.  A file of any size
// but the image's is deleted (wrong_size; deleted tells whether that worked)
// and the settings stay as they were.  Values of a loaded image that would
// break the conversions are settled: a unit system outside 0..4 becomes 0,
// a factor that is 0 or not finite becomes 1.0.
FileReadResult load_configuration_file();

// Writes the settings image to the configuration file through the
// temp-file-and-rename writer, so the old file stays whole when the write
// fails.  Returns 0, or the errno of the failure.
int save_configuration_file();

// Reads the network file into calc_record.net_dir (terminated at 63
// characters).  A file that is not 64 bytes long is deleted (wrong_size);
// net_dir stays as it was unless the file was read.
FileReadResult load_network_file();
