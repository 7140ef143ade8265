// Mixture files ("*.mix"): the component table of a mixture as the database
// record numbers and mole fractions of its components, 202 bytes:
//   0   count n (16-bit), 0 to 15
//   2   20 record numbers (16-bit); slots 1 to n are used
//   42  20 mole fractions (doubles, fractions, not percent); slots 1 to n used
// The last slots of each array carry no meaning; a file may hold anything there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr std::size_t mixture_file_size = 202;
inline constexpr int mixture_file_slots = 20;
// The component table holds at most this many components.
inline constexpr int max_mixture_components = 15;

struct MixtureFile {
    int16_t count = 0;
    std::array<int16_t, mixture_file_slots> record_numbers{};
    std::array<double, mixture_file_slots> mole_fractions{};
};

std::array<uint8_t, mixture_file_size> encode_mixture_file(const MixtureFile& m);
MixtureFile decode_mixture_file(const uint8_t* bytes);

// True when the used slots can form a component table: a count of 0 to 15,
// mole fractions that are finite and within 0 to 1, and no record number
// twice (the table never holds a component twice).  Whether the database
// holds the record numbers is for the caller to check.
bool mixture_file_usable(const MixtureFile& m);

// Reading a mixture file: `error` is the errno when the file could not be
// opened or read (nothing read), else 0; `usable` is false for a file that is
// not 202 bytes or fails mixture_file_usable.
struct MixtureFileRead {
    int error = 0;
    bool usable = false;
    MixtureFile mixture;
};
MixtureFileRead read_mixture_file(const std::string& path);

// Writes the file through a temporary file renamed into place, so the old
// file stays whole when the write fails.  Returns 0 or the errno.
int write_mixture_file(const std::string& path, const MixtureFile& m);
