// Fuzz target support: the first input moves the process into a fresh
// temporary directory, where each input is written as the file under test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline void enter_fuzz_scratch_dir() {
    static std::string dir;
    if (!dir.empty()) return;
    char tmpl[] = "/tmp/quorvel-fuzz-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) std::abort();
    dir = tmpl;
    if (chdir(dir.c_str()) != 0) std::abort();
}

// Writes the input as the named file; false when it cannot be written.
inline bool write_fuzz_input(const char* name, const uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (f == nullptr) return false;
    const bool whole = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && whole;
}
