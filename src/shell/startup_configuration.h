// The configuration part of start-up: settings image, shared configuration
// and data directory.
#pragma once

#include <string>
#include <string_view>

// The current working directory, or "" when it does not fit a 64-byte
// path slot (an empty path means the current directory everywhere).
std::string current_directory_for_settings();

// Start-up steps of the configuration, in order:
//  - the factory defaults, then the configuration file of the current
//    directory; when none valid was read, the screen is cleared, the data
//    path set to the current directory and a fresh file written;
//  - when network_install is 1: the network file (from net_file_dir) names
//    the shared directory in calc_record.net_dir; a directory that neither
//    exists nor can be created gives ERROR #103; the configuration is read
//    again from there, and when that fails the screen is cleared, the data
//    path and data_dir are cleared and a default file is written there;
//  - calc_record.data_dir := the data path; one that is not an existing
//    directory is replaced by the current directory (written back into the
//    data path).
// Expects calc_record.net_dir and data_dir cleared (start-up step 1).
void load_startup_configuration();
