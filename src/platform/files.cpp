#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/directory_list.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view temp_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t temp_suffix_length = 6;
constexpr int name_attempts = 100;

bool path_fits(const std::string& path) { return path.size() < PATH_MAX; }

// An interrupted call is repeated, unless the interrupt was a request to end
// the program: then it ends here, with the terminal restored.
bool retry_interrupted() {
    if (errno != EINTR) return false;
    end_if_terminated();
    return true;
}

// ".NAME." followed by six random letters or digits.
std::string random_temporary_name(const std::string& dir, const std::string& base) {
    uint8_t noise[temp_suffix_length];
    if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
        timespec ts{};
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        uint64_t x = static_cast<uint64_t>(ts.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32);
        for (uint8_t& n : noise) {
            x = x * 6364136223846793005u + 1442695040888963407u;
            n = static_cast<uint8_t>(x >> 56);
        }
    }
    std::string name = dir + "/." + base + ".";
    for (uint8_t n : noise) name.push_back(temp_letters[n % temp_letters.size()]);
    return name;
}

// The bytes into an open new file, with its final mode, on the disk.
int fill_new_file(int fd, std::span<const uint8_t> bytes, mode_t mode) {
    if (int err = write_all(fd, bytes.data(), bytes.size())) return err;
    if (::fchmod(fd, mode) != 0) return errno;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

constexpr int not_available = -1;

// The new file written without a name (O_TMPFILE), then linked under a fresh
// temporary name.  not_available when the file system or the system cannot
// do this, so the caller writes a named file instead.
int write_unnamed(const std::string& dir, const std::string& base, std::span<const uint8_t> bytes, mode_t mode,
                  std::string& temp, FileDescriptor& kept) {
    int raw;
    do raw = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    while (raw < 0 && retry_interrupted());
    if (raw < 0) {
        // EISDIR: a kernel without O_TMPFILE; EOPNOTSUPP: a file system without it.
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? not_available : errno;
    }
    FileDescriptor fd(raw);
    if (int err = fill_new_file(fd.fd, bytes, mode)) return err;
    char proc_path[64];
    std::snprintf(proc_path, sizeof proc_path, "/proc/self/fd/%d", fd.fd);
    bool linked = false;
    for (int attempt = 0; attempt < name_attempts && !linked; ++attempt) {
        temp = random_temporary_name(dir, base);
        linked = ::linkat(AT_FDCWD, proc_path, AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (linked || errno == EEXIST) continue;
        linked = ::linkat(fd.fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0;
        if (linked || errno == EEXIST) continue;
        return not_available;  // no /proc and no right to link by descriptor
    }
    if (!linked) return EEXIST;
    // Closed only after the rename: the data is on the disk already, and the
    // moment the file has its temporary name is as short as it can be.
    kept.fd = fd.release();
    return 0;
}

// The new file written under a temporary name from the start.
int write_named(const std::string& dir, const std::string& base, std::span<const uint8_t> bytes, mode_t mode,
                std::string& temp) {
    temp = dir + "/." + base + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.fd < 0) return errno;
    int err = fill_new_file(fd.fd, bytes, mode);
    if (!err && ::close(fd.release()) != 0) err = errno;
    if (err) ::unlink(temp.c_str());
    return err;
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (fd >= 0) ::close(fd);
}

std::string join_path(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

std::string base_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool dir_exists(std::string_view path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int open_for_reading(const std::string& path, off_t& size) {
    if (!path_fits(path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    // O_PATH opens anything without touching it: no FIFO waits for a writer,
    // no device is started.
    const bool regular = S_ISREG(st.st_mode);
    const int flags = regular ? O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC : O_PATH | O_CLOEXEC;
    int fd;
    do fd = ::open(path.c_str(), flags);
    while (fd < 0 && retry_interrupted());
    if (fd < 0) return -1;
    // The name may have been replaced between stat and open.
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    size = regular && S_ISREG(st.st_mode) ? st.st_size : -1;
    return fd;
}

int open_regular_for_reading(const std::string& path) {
    off_t size = 0;
    const int fd = open_for_reading(path, size);
    if (fd < 0 || size >= 0) return fd;
    ::close(fd);
    errno = EINVAL;
    return -1;
}

int read_exact(int fd, uint8_t* buf, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, buf + done, n - done);
        if (got < 0) {
            if (retry_interrupted()) continue;
            return errno;
        }
        if (got == 0) return EIO;
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int write_all(int fd, const uint8_t* buf, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t put = ::write(fd, buf + done, n - done);
        if (put < 0) {
            if (retry_interrupted()) continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

int replace_file(const std::string& path, std::span<const uint8_t> bytes) {
    if (!path_fits(path) || !path_fits(path + ".XXXXXX")) return ENAMETOOLONG;
    const std::string dir = directory_of(path);
    const std::string base = base_name(path);
    struct stat old {};
    mode_t mode = 0;
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;
    // A device stays: renamed over, /dev/null or a terminal would be gone for
    // every program on the machine (a script's "-o /dev/null" run as root).
    // EINVAL, the readers' answer for a name that is not a regular file.
    if (exists && (S_ISCHR(old.st_mode) || S_ISBLK(old.st_mode))) return EINVAL;
    if (exists && S_ISREG(old.st_mode)) {
        // A file the user may not write stays as it is, as an in-place write would.
        if (::access(path.c_str(), W_OK) != 0) return errno;
        mode = old.st_mode & 07777;
    } else {
        mode = new_file_mode();  // nothing there, or a link or special file the new file replaces
    }
    std::string temp;
    FileDescriptor unnamed(-1);
    int err = write_unnamed(dir, base, bytes, mode, temp, unnamed);
    if (err == not_available) err = write_named(dir, base, bytes, mode, temp);
    if (err) return err;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return err;
    }
    // Make the new directory entry durable too; a failure here loses nothing.
    const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return 0;
}

int descriptor_of_name(std::string_view path) {
    constexpr std::string_view standard[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
    for (int fd = 0; fd < 3; ++fd)
        if (path == standard[fd]) return fd;
    for (const std::string_view prefix : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
        if (!path.starts_with(prefix)) continue;
        const std::string_view digits = path.substr(prefix.size());
        if (digits.empty() || digits.size() > 9) return -1;
        int fd = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return -1;
            fd = fd * 10 + (c - '0');
        }
        return fd;
    }
    return -1;
}

int write_command_output(const std::string& path, std::span<const uint8_t> bytes) {
    if (!path_fits(path)) return ENAMETOOLONG;
    if (const int fd = descriptor_of_name(path); fd >= 0) return write_all(fd, bytes.data(), bytes.size());
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)))
        return replace_file(path, bytes);
    // A FIFO waits here for its reader, as a redirection into it does.
    int raw;
    do raw = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (raw < 0 && retry_interrupted());
    if (raw < 0) return errno;
    FileDescriptor out(raw);
    // The name may have been replaced between stat and open: only a FIFO or a
    // device is written in place, never a file another program keeps there.
    if (::fstat(out.fd, &st) != 0) return errno;
    if (!(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) return EINVAL;
    if (const int err = write_all(out.fd, bytes.data(), bytes.size())) return err;
    return ::close(out.release()) == 0 ? 0 : errno;
}

int open_stream_for_reading(const std::string& path) {
    if (!path_fits(path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    if (const int fd = descriptor_of_name(path); fd >= 0) return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (!(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        errno = EINVAL;
        return -1;
    }
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && retry_interrupted());
    if (fd < 0) return -1;
    // The name may have been replaced between stat and open.
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)))
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (err == 0) return fd;
    ::close(fd);
    errno = err;
    return -1;
}

bool is_temporary_name_of(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 2 + temp_suffix_length) return false;
    if (entry[0] != '.' || entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') return false;
    for (char c : entry.substr(name.size() + 2))
        if (temp_letters.find(c) == std::string_view::npos) return false;
    return true;
}

namespace {

// Removes the entries of dir that `ours` accepts and that are regular files
// of this user, unchanged for stale_temporary_age_s.
template <typename Accept>
void remove_stale_entries(const std::string& dir, Accept ours) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    const time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!ours(std::string_view(e->d_name))) continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime < stale_temporary_age_s) continue;
        ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

}  // namespace

void remove_stale_temporaries(const std::string& path) {
    if (!path_fits(path)) return;
    const std::string base = base_name(path);
    remove_stale_entries(directory_of(path), [&](std::string_view entry) { return is_temporary_name_of(entry, base); });
}

bool is_temporary_name_with_extension(std::string_view entry, std::span<const std::string_view> extensions) {
    if (entry.size() < 2 + temp_suffix_length + 2 || entry[0] != '.') return false;
    const std::string_view name = entry.substr(1, entry.size() - 2 - temp_suffix_length);
    if (!is_temporary_name_of(entry, name)) return false;
    for (const std::string_view ext : extensions)
        if (name_matches("?*." + std::string(ext), name)) return true;
    return false;
}

void remove_stale_temporaries_in(const std::string& dir, std::span<const std::string_view> extensions) {
    if (!path_fits(dir)) return;
    remove_stale_entries(dir.empty() ? std::string(".") : dir, [&](std::string_view entry) {
        return is_temporary_name_with_extension(entry, extensions);
    });
}

int make_directories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return ec.value();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int read_whole_file(const std::string& path, std::string& content) {
    off_t size = 0;
    const int fd = open_for_reading(path, size);
    if (fd < 0) return errno;
    FileDescriptor file(fd);
    if (size < 0) return EINVAL;  // a FIFO, a device or a directory: no file to read
    content.assign(static_cast<std::size_t>(size), '\0');
    return read_exact(file.fd, reinterpret_cast<uint8_t*>(content.data()), content.size());
}

int remove_file(const std::string& path) {
    if (!path_fits(path)) return ENAMETOOLONG;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

std::string working_directory() {
    std::error_code ec;
    std::string dir = std::filesystem::current_path(ec).string();
    return ec ? std::string{} : dir;
}
