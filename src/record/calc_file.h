// Calculation files (*.cal): stored block A followed by stored block B of
// the calculation record, 1890 bytes, nothing around them.  Reading checks
// the size and the values a damaged file could carry that the program
// cannot work with; writing goes through the one temp-file-and-rename
// writer, so an old file stays whole when a save fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "record/calculation_record.h"

inline constexpr std::size_t calc_file_size = block_a_size + block_b_size;  // 1890

enum class CalcFileStatus {
    ok,
    cannot_read,   // the file could not be opened or read: see err
    wrong_size,    // not exactly 1890 bytes
    bad_values,    // 1890 bytes holding codes or numbers the program cannot use
};

// True when the codes of the record lie within their ranges (flow equation
// 0..11, calculation type 0..4, meter type 1..12, the style of the orifice
// plates, nozzles and venturis within their lists) and every stored real is
// finite.
bool calc_values_valid(const CalcRecord& rec);

// The file image of the record's two stored blocks.
std::array<uint8_t, calc_file_size> encode_calc_file(const CalcRecord& rec);

// Decodes a file image into the stored blocks of rec.  rec is changed only
// when the result is ok: a wrong size or bad values leave it as it was.
// Text slots without a terminator get one in their last byte.
CalcFileStatus decode_calc_file(std::span<const uint8_t> bytes, CalcRecord& rec);

struct CalcFileResult {
    CalcFileStatus status = CalcFileStatus::ok;
    int err = 0;  // the errno when status is cannot_read
};

// Reads the calculation file at path into the stored blocks of rec (changed
// only when the result is ok).
CalcFileResult read_calc_file(const std::string& path, CalcRecord& rec);

// Writes the stored blocks of rec to path (temporary file, sync, rename).
// Returns 0 or the errno of the failure.
int write_calc_file(const std::string& path, const CalcRecord& rec);
