// Fuzz target support: each input is written as the file under test in a
// scratch directory of the temporary folder ($TMPDIR, else /tmp).  The
// directory is the current one only while an input runs, so libFuzzer's own
// relative paths (a corpus given as "corpus") keep working between inputs,
// and it is removed when the process exits.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class FuzzScratchDir {
public:
    static FuzzScratchDir& instance() {
        static FuzzScratchDir dir;
        return dir;
    }
    FuzzScratchDir(const FuzzScratchDir&) = delete;
    FuzzScratchDir& operator=(const FuzzScratchDir&) = delete;
    ~FuzzScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void enter() const {
        if (::chdir(dir_.c_str()) != 0) std::abort();
    }
    void leave() const {
        if (::fchdir(home_) != 0) std::abort();
    }

private:
    FuzzScratchDir() {
        home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quorvel-fuzz-XXXXXX";
        if (home_ < 0 || ::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
    }
    int home_ = -1;
    std::string dir_;
};

// The scratch directory for the life of one input, the starting directory
// again on every way out of it.
struct InFuzzScratchDir {
    InFuzzScratchDir() { FuzzScratchDir::instance().enter(); }
    ~InFuzzScratchDir() { FuzzScratchDir::instance().leave(); }
    InFuzzScratchDir(const InFuzzScratchDir&) = delete;
    InFuzzScratchDir& operator=(const InFuzzScratchDir&) = delete;
};

// Writes the input as the named file; false when it cannot be written.
inline bool write_fuzz_input(const char* name, const uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (f == nullptr) return false;
    const bool whole = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && whole;
}
