// The files of a directory that match a pattern such as "*.cal", and the
// free space of the file system that holds a directory.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct DirectoryEntry {
    std::string name;   // as on disk: never upper- or lower-cased
    uint64_t size = 0;  // bytes
    std::time_t modified = 0;
};

// True when name matches pattern: "*" stands for any run of characters, "?"
// for one; letters match whatever their case ("*.cal" takes CASE1.CAL and
// case2.cal).
bool name_matches(std::string_view pattern, std::string_view name);

// Fills entries with the regular files of dir (a symbolic link counts as what
// it points to) whose names match pattern, sorted by name in byte order.
// Names that start with "." are hidden, as a Unix directory listing hides
// them.  An empty dir is the current directory.  Returns 0, or the errno of
// the failure (ENOMEM when memory ran out); entries is then empty.
int list_directory(const std::string& dir, std::string_view pattern, std::vector<DirectoryEntry>& entries);

// Bytes free for the user on the file system that holds path (64-bit: today's
// disks overflow 32 bits); 0 when it cannot be found out.
uint64_t disk_free_bytes(const std::string& path);
