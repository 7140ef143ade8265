// Test support: a fresh temporary directory made the current directory for
// the life of the object (the program reads and writes its files there), and
// whole-file byte helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path old_cwd_;
    std::filesystem::path dir_;
};

using Bytes = std::vector<uint8_t>;
void put_file(const std::filesystem::path& p, const Bytes& bytes);
Bytes get_file(const std::filesystem::path& p);

// While alive, files may grow to `bytes` at most (RLIMIT_FSIZE, with SIGXFSZ
// ignored, so a write beyond it fails with EFBIG): a full disk that stops
// root as well as any user.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long old_limit_ = 0;
    void (*old_handler_)(int) = nullptr;
};
