/*
 * Guards that change process-wide state when constructed and put it back when destroyed, plus
 * whole-file byte helpers. Since each guard restores what it found, nested ones must end in
 * reverse order.
 */
#include "testing/scratch_dir.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : old_cwd_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "quorvel-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a mutable string.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = fs::canonical(pattern);
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Leave the directory before deleting it; the error code keeps the destructor from throwing.
    fs::current_path(old_cwd_, ec);
    // A test may have taken the write bits away to provoke an error.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
}

void put_file(const fs::path& p, const Bytes& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes get_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    old_limit_ = limit.rlim_cur;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops; the hard limit stays, so the old value can be restored without
    // privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = old_limit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, old_handler_);
}
