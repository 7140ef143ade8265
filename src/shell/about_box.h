// The about box: the maker, the product and its version, and the memory the
// machine has available.
#pragma once

#include <string_view>

// Shows the box until a key is pressed (the key is consumed).
void about_box();

// Bytes of memory available for new programs: MemAvailable of /proc/meminfo,
// else the free physical pages.
long available_memory();
// MemAvailable (kB) of a /proc/meminfo text in bytes, or -1 when absent.
long mem_available_from_meminfo(std::string_view meminfo);
