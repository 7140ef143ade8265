// Where the properties database property.dat is found: in the current
// directory, then installed as ../share/quorvel/property.dat beside the
// program's own bin/, then in the build tree.
#pragma once

#include <string>
#include <vector>

// The places in that order, as they are opened (the current directory's by
// its bare name).
std::vector<std::string> property_file_candidates();

// The same places as absolute paths (the current directory's joined to it,
// "/usr/bin/../share" written as "/usr/share"): what ERROR #24 and --help
// name.
std::vector<std::string> property_file_places();

// Test hook: when on, only the current directory is searched, so a test can
// see the program without any database.
void property_file_search_local_only(bool on);
