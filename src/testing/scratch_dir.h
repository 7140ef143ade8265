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
