#include "sizing/materials.h"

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

}  // namespace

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
