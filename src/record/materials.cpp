#include "record/materials.h"

#include <array>
#include <cstring>

namespace {

using K = AlphaKind;

// Linear expansion coefficients, in/in/deg F.  Range 1 of codes 1 to 3 is a
// polynomial of the flowing temperature; code 4 (5% chrome moly) uses the
// thermal strain polynomial in both ranges.  Range 1 of code 2 carries the
// table value 9.6e-06, which the polynomial always replaces.
constexpr std::array<Material, material_count> kMaterials = {{
    {"CARB STL", "CARBON STEEL", K::constant, 6.7e-06, K::poly1, 0.0},
    {"300+ SS", "300+ SS", K::constant, 7.1e-06, K::poly2, 9.6e-06},
    {"400+ SS", "400+ SS", K::constant, 0.0, K::poly3, 0.0},
    {"5% CHR MO", "5% CHROME MOLY", K::strain, 0.0, K::strain, 0.0},
    {"HAST B", "HASTELLOY B", K::constant, 5.6e-06, K::constant, 5.6e-06},
    {"HAST C", "HASTELLOY C", K::constant, 6.3e-06, K::constant, 6.3e-06},
    {"ICONEL X", "ICONEL X ANNEALED", K::constant, 6.7e-06, K::constant, 6.7e-06},
    {"STELLITE", "STELLITE", K::constant, 7.6e-06, K::constant, 7.6e-06},
    {"BRASS", "BRASS", K::constant, 1.05e-05, K::constant, 1.05e-05},
    {"Be-Cu 25", "BERYLLIUM COPPER 25", K::constant, 9.3e-06, K::constant, 9.3e-06},
    {"Cu-Ni 30%", "CUPRONICKEL 30%", K::constant, 8.5e-06, K::constant, 8.5e-06},
    {"K-MONEL", "K-MONEL", K::constant, 7.4e-06, K::constant, 7.4e-06},
    {"NICKEL", "NICKEL", K::constant, 8.3e-06, K::constant, 8.3e-06},
    {"PYREX GLASS", "PYREX GLASS", K::constant, 2e-07, K::constant, 2e-07},
    {"TITANIUM", "TITANIUM", K::constant, 4.7e-06, K::constant, 4.7e-06},
    {"TANTALUM", "TANTALUM", K::constant, 3.6e-06, K::constant, 3.6e-06},
}};

// Range-1 polynomials a0 + a1 t + a2 t^2 + a3 t^3 (t in deg F) of carbon
// steel, 300 series and 400 series stainless steel.
using Cubic = std::array<double, 4>;
constexpr Cubic kPoly1 = {5.877e-06, 2.538e-09, -2.575e-13, -2.042e-16};
constexpr Cubic kPoly2 = {8.949e-06, 2.009e-09, -1.043e-12, 3.381e-16};
constexpr Cubic kPoly3 = {5.073e-06, 2.151e-09, -6.526e-13, -3.92e-17};

// Thermal strain of 5% chrome moly, coefficients of t^0 .. t^5 (t in deg F).
constexpr std::array<double, 6> kStrain = {-0.0008055, 1.165617e-05, 6.914899e-10,
                                           5.026734e-12, -4.401742e-15, 1.162146e-18};

template <std::size_t N>
double horner(const std::array<double, N>& a, double t) {
    double v = 0.0;
    for (std::size_t i = N; i-- > 0;) v = v * t + a[i];
    return v;
}

constexpr double range_tolerance_f = 1e-9;

}  // namespace

int alpha_range(double t_f) { return t_f >= alpha_range_split_f - range_tolerance_f ? 1 : 0; }

double material_alpha(const Material& m, int range, double t_f) {
    const AlphaKind kind = range == 1 ? m.kind1 : m.kind0;
    switch (kind) {
        case AlphaKind::constant: return range == 1 ? m.alpha1 : m.alpha0;
        case AlphaKind::poly1: return horner(kPoly1, t_f);
        case AlphaKind::poly2: return horner(kPoly2, t_f);
        case AlphaKind::poly3: return horner(kPoly3, t_f);
        case AlphaKind::strain: return 0.0;
    }
    return 0.0;
}

double chrome_moly_strain(double t_f) { return horner(kStrain, t_f); }

const Material* material(int code) {
    if (code < 1 || code > material_count) return nullptr;
    return &kMaterials[static_cast<std::size_t>(code - 1)];
}

void material_name(char* text, std::size_t capacity, int code, int form) {
    const Material* m = material(code);
    if (m == nullptr || capacity == 0) return;
    std::string_view name = form == 1 ? m->short_name : m->long_name;
    std::size_t n = name.size() < capacity - 1 ? name.size() : capacity - 1;
    std::memcpy(text, name.data(), n);
    text[n] = '\0';
}
