#include "config/config_files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "config/settings.h"
#include "platform/files.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"

namespace {

constexpr std::string_view kConfigName = "quorvel.ini";
constexpr std::string_view kNetworkName = "quorvel.net";
constexpr std::size_t kNetworkFileSize = 64;

// Values of a loaded image that would make the conversions or the screens
// misbehave: a unit system outside 0..4 counts as ENGLISH, a factor outside
// the range the custom units take (0, infinite, not a number, 1e308)
// becomes 1, a colour outside its range its default.
void settle_loaded_settings() {
    if (settings.unit_system < 0 || settings.unit_system >= unit_systems) settings.unit_system = 0;
    for (auto& row : settings.unit_factor)
        for (double& f : row)
            if (!(f >= custom_factor_min && f <= custom_factor_max)) f = 1.0;
    for (const ColourSetting& c : colour_settings) {
        int16_t& v = settings.*c.field;
        if (v < 0 || v > c.highest) v = c.default_value;
    }
}

// Reads a file of exactly N bytes into `bytes`; any other size deletes it.
template <std::size_t N>
FileReadResult read_whole_file(const std::string& path, std::array<uint8_t, N>& bytes) {
    off_t size = 0;
    const int raw = open_for_reading(path, size);
    if (raw < 0) return {FileReadResult::failed, errno, false};
    FileDescriptor fd(raw);
    // The size is checked before any read: 1945 bytes for the settings image gives wrong_size with
    // err 0. A failed read below leaves the file in place.
    if (size != static_cast<off_t>(N)) return {FileReadResult::wrong_size, 0, ::unlink(path.c_str()) == 0};
    if (const int err = read_exact(fd.fd, bytes.data(), bytes.size())) return {FileReadResult::failed, err, false};
    return {FileReadResult::read, 0, false};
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

FileReadResult load_configuration_file() {
    std::array<uint8_t, settings_image_size> image{};
    const FileReadResult result = read_whole_file(configuration_path(), image);
    if (result.outcome == FileReadResult::read) {
        // Decoding replaces the whole of settings, so settling has to follow it. It may also
        // change network_install, and with it the path of the next save.
        decode_settings(settings, image.data());
        settle_loaded_settings();
    }
    return result;
}

int save_configuration_file() {
    std::array<uint8_t, settings_image_size> image{};
    encode_settings(settings, image.data());
    return replace_file(configuration_path(), image);
}

FileReadResult load_network_file() {
    std::array<uint8_t, kNetworkFileSize> bytes{};
    const FileReadResult result = read_whole_file(network_file_path(), bytes);
    if (result.outcome == FileReadResult::read) {
        static_assert(sizeof calc_record.net_dir == kNetworkFileSize);
        for (std::size_t i = 0; i < kNetworkFileSize; ++i) calc_record.net_dir[i] = static_cast<char>(bytes[i]);
        calc_record.net_dir[kNetworkFileSize - 1] = '\0';  // a 64-byte name without a NUL stops at 63
    }
    return result;
}
