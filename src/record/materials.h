// The sixteen materials of primary elements and pipes, the codes meter_mat
// and pipe_mat of the record: names and linear thermal expansion coefficients.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr int material_count = 16;

// How the coefficient of a temperature range is obtained.
enum class AlphaKind { constant, poly1, poly2, poly3, strain };

struct Material {
    std::string_view short_name;
    std::string_view long_name;
    AlphaKind kind0;      // flowing temperature below 70 deg F
    double alpha0;        // in/in/deg F
    AlphaKind kind1;      // 70 deg F and above
    double alpha1;        // in/in/deg F (the table value; poly kinds replace it)
};

// Material of code 1..16, or nullptr for any other code.
const Material* material(int code);

// Flowing temperatures at or above this (deg F) use the range-1 coefficient.
inline constexpr double alpha_range_split_f = 70.0;

// Range 0 or 1 for a flowing temperature t in deg F.  A temperature entered
// as 70 deg F comes back from Rankine a few ulps below 70; the tolerance,
// far below any displayed digit, keeps such entries in range 1.
int alpha_range(double t_f);

// Linear expansion coefficient (in/in/deg F) of a material for the range
// and flowing temperature t in deg F; 0 for the strain kind.
double material_alpha(const Material& m, int range, double t_f);

// Thermal strain S(t) of 5% chrome moly at t deg F (the factor is 1 + S / 2).
double chrome_moly_strain(double t_f);

// Copies the short name (form 1) or the long name (any other form) of the
// material into text (capacity bytes, terminated); an unknown code leaves the
// buffer untouched.
void material_name(char* text, std::size_t capacity, int code, int form);
