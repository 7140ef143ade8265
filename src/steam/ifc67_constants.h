// Constants of the 1967 IFC formulation for industrial use (IFC-67) in the
// program's English units, and of the 1985 IAPS formulation for the viscosity
// of water substance.  Coefficient names follow the IFC-67 report: k1..k9 of
// the saturation line, L0..L2 of the 2/3 boundary, A0..A22 and a1..a12 of
// sub-region 1, B.. and b.. of sub-region 2, C.. of sub-region 3 and D.. of the
// liquid-side near-critical terms (sub-region 4).
#pragma once

#include <array>

namespace ifc67 {

// ---- English-unit scale (exact conversions of the SI reference constants) ----
inline constexpr double crit_pressure = 3208.234758592228;    // psia (22.12 MPa)
inline constexpr double crit_temp_r = 1165.14;                // deg R (647.3 K)
inline constexpr double crit_temp_f = 705.47;                 // deg F
inline constexpr double crit_volume = 0.05077852889545364;    // ft3/lbm (0.00317 m3/kg)
inline constexpr double pv_crit = 30.14634565778159;          // crit_pressure * crit_volume, Btu/lbm
inline constexpr double pv_crit_per_t = 0.02587358228005355;  // pv_crit / crit_temp_r, Btu/(lbm R)
inline constexpr double rankine_offset = 459.67;

// ---- Ranges of the routines ----
inline constexpr double region13_temp = 662.0;                    // deg F (350 C)
inline constexpr double region23_min_pressure = 2398.216986225646;  // psia, lowest point of the L-line
inline constexpr double max_pressure = 16000.0;                   // psia
inline constexpr double min_pressure = 0.0;                       // psia
inline constexpr double min_temp_iter = 25.0;                     // deg F, temperature searches
inline constexpr double max_temp = 1600.0;                        // deg F
inline constexpr double min_temp_kernel = -200.0;                 // deg F, sub-regions 1 and 2
inline constexpr double region3_min_temp = 636.0;                 // deg F (exclusive)
inline constexpr double region3_max_temp = 1124.45;               // deg F
inline constexpr double region3_min_pressure = 2002.78;           // psia, VPT3
inline constexpr double region3_min_volume = 0.0207;              // ft3/lbm
inline constexpr double region3_max_volume = 0.143;               // ft3/lbm
inline constexpr double min_enthalpy = -1.0;                      // Btu/lbm
inline constexpr double max_enthalpy = 1860.0;                    // Btu/lbm
inline constexpr double wet_enthalpy_limit = 1205.0;              // Btu/lbm
inline constexpr double min_entropy = 0.804;                      // Btu/(lbm R)
inline constexpr double max_entropy = 3.0;                        // Btu/(lbm R)
inline constexpr double crit_entropy = 1.061160141;               // Btu/(lbm R)
inline constexpr double tol_volume_pressure = 1e-08;              // psia
inline constexpr double tol_enthalpy = 0.04;                      // Btu/lbm
inline constexpr double tol_entropy = 4e-05;                      // Btu/(lbm R)
inline constexpr double sat_min_temp = 32.0;                      // deg F
inline constexpr double psi_ft3_to_btu = 0.1850497147;            // 144 in2/ft2 / 778.169 ft lbf/Btu
inline constexpr double water_mol_weight = 18.01534;

// theta1 = 623.15 / 647.3: upper limit of sub-region 1, base of the sub-region 4 terms.
inline constexpr double theta1 = 623.15 / 647.3;

// ---- Saturation line (K-function) ----
inline constexpr std::array<double, 9> k = {
    -7.691234564, -26.08023696, -168.1706546, 64.23285504, -118.9646225,
    4.16711732,   20.9750676,   1.0e9,        6.0};

// ---- Boundary between sub-regions 2 and 3 (L-function) ----
inline constexpr double L0 = 15.74373327224142;
inline constexpr double L1 = -34.17061978602506;
inline constexpr double L2 = 19.31380707248914;

// ---- Sub-region 1: A0..A22 and a1..a12 (index 0 of a unused) ----
inline constexpr std::array<double, 23> A = {
    6.824687741e3,   -5.422063673e2, -2.096666205e4, 3.941286787e4,  -6.733277739e4,
    9.902381028e4,   -1.093911774e5, 8.590841667e4,  -4.511168742e4, 1.418138926e4,
    -2.017271113e3,  7.982692717,    -2.616571843e-2, 1.522411790e-3, 2.284279054e-2,
    2.421647003e2,   1.269716088e-10, 2.074838328e-7, 2.174020350e-8, 1.105710498e-9,
    1.293441934e1,   1.308119072e-5, 6.047626338e-14};
inline constexpr std::array<double, 13> a = {
    0.0,           8.438375405e-1, 5.362162162e-4, 1.72,     7.342278489e-2, 4.975858870e-2,
    6.537154300e-1, 1.150e-6,      1.5108e-5,      1.4188e-1, 7.002753165,   2.995284926e-4,
    2.040e-1};

// ---- Sub-region 2 ----
inline constexpr double B0 = 1.683599274e1;
inline constexpr std::array<double, 6> B0v = {  // B01..B05 at index 1..5
    0.0, 2.856067796e1, -5.438923329e1, 4.330662834e-1, -6.547711697e-1, 8.565182058e-2};
// One term B(mu,lambda) * X^z of the series in beta.
struct Region2Term {
    double B;
    int z;
};
// mu = 1..5: terms of beta^mu.
inline constexpr std::array<std::array<Region2Term, 3>, 5> B_low = {{
    {{{6.670375918e-2, 13}, {1.388983801, 3}, {0.0, 0}}},
    {{{8.390104328e-2, 18}, {2.614670893e-2, 2}, {-3.373439453e-2, 1}}},
    {{{4.520918904e-1, 18}, {1.069036614e-1, 10}, {0.0, 0}}},
    {{{-5.975336707e-1, 25}, {-8.847535804e-2, 14}, {0.0, 0}}},
    {{{5.958051609e-1, 32}, {-5.159303373e-1, 28}, {2.075021122e-1, 24}}},
}};
inline constexpr std::array<int, 5> B_low_count = {2, 3, 2, 2, 3};
// mu = 6..8: numerator terms B(mu,lambda) X^z and denominator terms b(mu,lambda) X^x.
struct Region2Fraction {
    std::array<Region2Term, 2> num;
    std::array<Region2Term, 2> den;
    int den_count;
};
inline constexpr std::array<Region2Fraction, 3> B_high = {{
    {{{{1.190610271e-1, 12}, {-9.867174132e-2, 11}}}, {{{4.006073948e-1, 14}, {0.0, 0}}}, 1},
    {{{{1.683998803e-1, 24}, {-5.809438001e-2, 18}}}, {{{8.636081627e-2, 19}, {0.0, 0}}}, 1},
    {{{{6.552390126e-3, 24}, {5.710218649e-4, 14}}},
     {{{-8.532322921e-1, 54}, {3.460208861e-1, 27}}}, 2},
}};
inline constexpr std::array<double, 7> B9 = {
    1.936587558e2, -1.388522425e3, 4.126607219e3, -6.508211677e3,
    5.745984054e3, -2.693088365e3, 5.235718623e2};
inline constexpr double b = 7.633333333e-1;
inline constexpr double I1 = 4.260321148;

// ---- Sub-region 3 ----
inline constexpr std::array<double, 13> C0 = {  // C00..C012
    -6.8399,        -1.722604200e-2, -7.771750390,   4.204607520,    -2.768070380,
    2.104197070,    -1.146495880,    2.231380850e-1, 1.162503630e-1, -8.209005440e-2,
    1.941292390e-2, -1.694705760e-3, -4.311577033};
inline constexpr std::array<double, 8> C1 = {  // C11..C17 at index 1..7
    0.0,          7.086360850e-1, 1.236794550e1,   -1.203890040e1,
    5.404374220,  -9.938650430e-1, 6.275231820e-2, -7.747430160};
inline constexpr std::array<double, 9> C2 = {  // C21..C28 at index 1..8
    0.0,         -4.298850920, 4.314305380e1,   -1.416193130e1, 4.041724590,
    1.555463260, -1.665689350, 3.248811580e-1, 2.936553250e1};
inline constexpr std::array<double, 11> C3 = {  // C31..C310 at index 1..10
    0.0,         7.948418420e-6, 8.088597470e1,   -8.361533800e1, 3.586365170e1, 7.518959540,
    -1.261606400e1, 1.097174620, 2.121454920, -5.465295660e-1, 8.328754130};
inline constexpr double C40 = 2.759717760e-6;
inline constexpr double C41 = -5.090739850e-4;
inline constexpr double C50 = 2.106363320e2;
inline constexpr std::array<double, 5> C6 = {
    5.528935335e-2, -2.336365955e-1, 3.697071420e-1, -2.596415470e-1, 6.828087013e-2};
inline constexpr std::array<double, 9> C7 = {
    -2.571600553e2, -1.518783715e2, 2.220723208e1,   -1.802039570e2, 2.357096220e3,
    -1.462335698e4, 4.542916630e4,  -7.053556432e4, 4.381571428e4};

// ---- Sub-region 4: liquid-side terms added to sub-region 3 below Tc ----
inline constexpr std::array<double, 5> D3 = {
    -1.717616747, 3.526389875, -2.690899373, 9.070982605e-1, -1.138791156e-1};
inline constexpr std::array<double, 5> D4 = {
    1.301023613, -2.642777743, 1.996765362, -6.661557013e-1, 8.270860589e-2};
inline constexpr double D50 = 3.426663535e-4;
inline constexpr double D51 = -1.236521258e-3;
inline constexpr double D52 = 1.155018309e-3;

}  // namespace ifc67

// ---- 1985 IAPS formulation for the viscosity of water substance ----
namespace iaps85 {
inline constexpr double mu_star = 0.055071;    // cP
inline constexpr double rho_star = 317.763;    // kg/m3
inline constexpr double t_star = 647.27;       // K
inline constexpr std::array<double, 4> H = {1.0, 0.978197, 0.579829, -0.202354};
// H[i][j]: i the power of (1/T - 1), j the power of (rho - 1).
inline constexpr std::array<std::array<double, 7>, 6> Hij = {{
    {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
    {0.3205656, 0.7317883, -1.070786, 0.4605040, 0.0, -0.01578386, 0.0},
    {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
    {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
    {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
}};
}  // namespace iaps85
