// Fuzz target support: the first input moves the process into a fresh
// temporary directory, where each input is written as the file under test.
#pragma once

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
