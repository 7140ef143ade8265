#include "config/config_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "config/file_errors.h"
#include "config/settings.h"
#include "messages/messages.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"

namespace {

constexpr std::string_view kConfigName = "quorvel.ini";
constexpr std::string_view kNetworkName = "quorvel.net";
constexpr std::size_t kNetworkFileSize = 64;

enum : int { err_config_corrupted = 100, err_config_deleted = 101, err_network_file = 105 };

// An open file descriptor, closed on every way out.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool path_fits(const std::string& path) { return path.size() < PATH_MAX; }

// Reads exactly n bytes; 0 on success, else the errno (EIO for a short file).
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

// Opens a file for reading with its size; -1 and errno when it cannot be opened.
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

// Values of a loaded image that would make the conversions misbehave: a unit
// system outside 0..4 counts as ENGLISH, a factor that is zero or not finite
// becomes 1.
void settle_loaded_settings() {
    if (settings.unit_system < 0 || settings.unit_system >= unit_systems) settings.unit_system = 0;
    for (auto& row : settings.unit_factor)
        for (double& f : row)
            if (!std::isfinite(f) || f == 0.0) f = 1.0;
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

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// One attempt to write the image; 0 or the errno of the failure.
int try_write_configuration(const std::string& path, const uint8_t* image) {
    if (!path_fits(path) || !path_fits(path + ".XXXXXX")) return ENAMETOOLONG;
    const std::string target = write_target(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // A file the user may not write stays as it is, as an in-place write would.
        if (S_ISDIR(old.st_mode)) return EISDIR;
        if (::access(target.c_str(), W_OK) != 0) return errno;
    }
    std::string temp = directory_of(target) + "/." + std::string(kConfigName) + ".XXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.fd < 0) return errno;
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int err = write_all(fd.fd, image, settings_image_size);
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

}  // namespace

std::string join_path(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

std::string configuration_path() {
    return join_path(settings.network_install == 1 ? text_of(calc_record.net_dir) : std::string_view{},
                     kConfigName);
}

std::string network_file_path() {
    return join_path(settings.network_install == 1 ? text_of(settings.net_file_dir) : std::string_view{},
                     kNetworkName);
}

int read_configuration() {
    const std::string path = configuration_path();
    for (;;) {
        off_t size = 0;
        const int raw = open_for_reading(path, size);
        if (raw < 0) {
            if (retry_device_error(errno)) continue;
            return 0;
        }
        Fd fd(raw);
        if (size == static_cast<off_t>(settings_image_size)) {
            std::array<uint8_t, settings_image_size> image{};
            const int err = read_exact(fd.fd, image.data(), image.size());
            if (err) {
                if (retry_device_error(err)) continue;
                return 0;
            }
            decode_settings(settings, image.data());
            settle_loaded_settings();
            return 1;
        }
        show_error(::unlink(path.c_str()) == 0 ? err_config_deleted : err_config_corrupted);
        return 0;
    }
}

int write_configuration() {
    const std::string path = configuration_path();
    std::array<uint8_t, settings_image_size> image{};
    encode_settings(settings, image.data());
    for (;;) {
        const int err = try_write_configuration(path, image.data());
        if (err == 0) return 1;
        if (retry_device_error(err)) continue;
        report_file_error(err);
        return 0;
    }
}

void read_network_file() {
    const std::string path = network_file_path();
    for (;;) {
        off_t size = 0;
        const int raw = open_for_reading(path, size);
        if (raw < 0) {
            if (retry_device_error(errno)) continue;
            show_error(err_network_file);
            return;
        }
        Fd fd(raw);
        if (size == static_cast<off_t>(kNetworkFileSize)) {
            std::array<uint8_t, kNetworkFileSize> bytes{};
            const int err = read_exact(fd.fd, bytes.data(), bytes.size());
            if (err) {
                if (retry_device_error(err)) continue;
                show_error(err_network_file);
                return;
            }
            static_assert(sizeof calc_record.net_dir == kNetworkFileSize);
            for (std::size_t i = 0; i < kNetworkFileSize; ++i) calc_record.net_dir[i] = static_cast<char>(bytes[i]);
            calc_record.net_dir[kNetworkFileSize - 1] = '\0';  // a 64-byte name without a NUL stops at 63
            return;
        }
        ::unlink(path.c_str());
        show_error(err_network_file);
        return;
    }
}
