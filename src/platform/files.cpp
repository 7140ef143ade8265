#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace {

bool path_fits(const std::string& path) { return path.size() < PATH_MAX; }

std::string base_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write replaces: the target of a symbolic link, else the path.
std::string write_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target(real);
            std::free(real);
            return target;
        }
    }
    return path;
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
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    size = st.st_size;
    return fd;
}

int open_regular_for_reading(const std::string& path) {
    if (!path_fits(path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    int e = 0;
    if (::fstat(fd, &st) != 0)
        e = errno;
    else if (!S_ISREG(st.st_mode))
        e = EINVAL;
    if (e != 0) {
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

int read_exact(int fd, uint8_t* buf, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, buf + done, n - done);
        if (got < 0) {
            if (errno == EINTR) continue;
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
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

int replace_file(const std::string& path, std::span<const uint8_t> bytes) {
    if (!path_fits(path) || !path_fits(path + ".XXXXXX")) return ENAMETOOLONG;
    const std::string target = write_target(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // A file the user may not write stays as it is, as an in-place write would.
        if (S_ISDIR(old.st_mode)) return EISDIR;
        if (::access(target.c_str(), W_OK) != 0) return errno;
    }
    std::string temp = directory_of(target) + "/." + base_name(target) + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temp.data()));
    if (fd.fd < 0) return errno;
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int err = write_all(fd.fd, bytes.data(), bytes.size());
    if (!err && ::fchmod(fd.fd, mode) != 0) err = errno;
    if (!err && ::fsync(fd.fd) != 0) err = errno;
    if (!err && ::close(fd.release()) != 0) err = errno;
    if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return err;
    }
    // Make the new directory entry durable too; a failure here loses nothing.
    const int dir_fd = ::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return 0;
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
