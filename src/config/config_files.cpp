#include "config/config_files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include "config/settings.h"
#include "messages/file_errors.h"
#include "messages/messages.h"
#include "platform/files.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"

namespace {

constexpr std::string_view kConfigName = "quorvel.ini";
constexpr std::string_view kNetworkName = "quorvel.net";
constexpr std::size_t kNetworkFileSize = 64;

enum : int { err_config_corrupted = 100, err_config_deleted = 101, err_network_file = 105 };

// Values of a loaded image that would make the conversions misbehave: a unit
// system outside 0..4 counts as ENGLISH, a factor that is zero or not finite
// becomes 1.
void settle_loaded_settings() {
    if (settings.unit_system < 0 || settings.unit_system >= unit_systems) settings.unit_system = 0;
    for (auto& row : settings.unit_factor)
        for (double& f : row)
            if (!std::isfinite(f) || f == 0.0) f = 1.0;
}

}  // namespace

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
        FileDescriptor fd(raw);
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
        const int err = replace_file(path, image);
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
        FileDescriptor fd(raw);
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
