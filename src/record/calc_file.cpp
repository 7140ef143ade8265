/*
 * Turns a calculation record into a fixed-size file image and back, and reads or writes that image
 * on disk. Reading goes through size check, decoding and value check before the caller's record is
 * touched; writing builds the whole image in memory first.
 */
#include "record/calc_file.h"

#include <algorithm>
#include <cerrno>

#include "platform/files.h"

namespace {

// Highest meter_style of the meters whose styles are a list: orifice plates
// 7, nozzles 4, venturis 3.  Other meters keep whatever style they carry.
int max_style(int meter_type) {
    switch (meter_type) {
        case meter_orifice: return 7;
        case meter_nozzle: return 4;
        case meter_venturi: return 3;
        default: return 0;
    }
}

}  // namespace

bool calc_values_valid(const CalcRecord& r) {
    if (r.flow_equation < eq_gas_vol_pvt_base || r.flow_equation > eq_liq_mass_density) return false;
    if (r.calc_type < calc_bore || r.calc_type > calc_crit_flow) return false;
    if (r.meter_type < meter_orifice || r.meter_type > meter_crit_orifice_12) return false;
    // Zero means the meter has no style list and the check is skipped; a nozzle passes with styles
    // 1 to 4 and fails with 0 or 5.
    const int styles = max_style(r.meter_type);
    if (styles > 0 && (r.meter_style < 1 || r.meter_style > styles)) return false;
    return stored_reals_finite(r);
}

std::array<uint8_t, calc_file_size> encode_calc_file(const CalcRecord& rec) {
    std::array<uint8_t, calc_file_size> out{};
    const auto a = encode_block_a(rec);
    const auto b = encode_block_b(rec);
    std::copy(a.begin(), a.end(), out.begin());
    std::copy(b.begin(), b.end(), out.begin() + block_a_size);
    return out;
}

CalcFileStatus decode_calc_file(std::span<const uint8_t> bytes, CalcRecord& rec) {
    if (bytes.size() != calc_file_size) return CalcFileStatus::wrong_size;
    // Decoding works on a copy of rec, so members outside the two blocks keep their values and a
    // refused file leaves rec unchanged.
    CalcRecord loaded = rec;
    decode_block_a(loaded, bytes.data());
    decode_block_b(loaded, bytes.data() + block_a_size);
    if (!calc_values_valid(loaded)) return CalcFileStatus::bad_values;
    rec = loaded;
    return CalcFileStatus::ok;
}

CalcFileResult read_calc_file(const std::string& path, CalcRecord& rec) {
    off_t size = 0;
    const int fd = open_for_reading(path, size);
    // errno is picked up at once, before another call can overwrite it.
    if (fd < 0) return {CalcFileStatus::cannot_read, errno};
    FileDescriptor file(fd);
    // Checked before reading, so a longer file is refused instead of being accepted by its first
    // bytes.
    if (size != static_cast<off_t>(calc_file_size)) return {CalcFileStatus::wrong_size, 0};
    std::array<uint8_t, calc_file_size> bytes{};
    if (const int err = read_exact(file.fd, bytes.data(), bytes.size()); err != 0)
        return {CalcFileStatus::cannot_read, err};
    return {decode_calc_file(bytes, rec), 0};
}

int write_calc_file(const std::string& path, const CalcRecord& rec) {
    const auto bytes = encode_calc_file(rec);
    return replace_file(path, bytes);
}
