// The primary devices of ISO 5167-2:2003 (orifice plates), ISO 5167-3:2003
// (nozzles and the Venturi nozzle) and ISO 5167-4:2003 (classical Venturi
// tubes): discharge coefficients, the isentropic expansibility, the limits of
// use and the uncertainties each part states for C and epsilon.
//
// Plain functions of plain numbers in the units the standards use (beta and
// ReD dimensionless, diameters in millimetres, dp / p1 as a fraction); they
// read no record and hold no state.  The record-level choice of a device is
// made elsewhere.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

enum class IsoDevice : int8_t {
    orifice_plate,         // ISO 5167-2:2003, concentric plate, flange, corner or D and D/2 taps
    isa_1932_nozzle,       // ISO 5167-3:2003, 5.1
    long_radius_nozzle,    // ISO 5167-3:2003, 5.2 (wall tappings)
    venturi_nozzle,        // ISO 5167-3:2003, 5.3
    venturi_as_cast,       // ISO 5167-4:2003, 5.5.2: "as cast" convergent
    venturi_machined,      // ISO 5167-4:2003, 5.5.3: machined convergent
    venturi_rough_welded,  // ISO 5167-4:2003, 5.5.4: rough-welded sheet-iron convergent
};

// The device with its part and edition, as the screens and sheets name it
// (at most 40 characters).
std::string_view iso_device_name(IsoDevice device);

// Tappings of an orifice plate, by the record's tap_style codes; the other
// devices take none.
enum class OrificeTaps : int8_t { none = 0, flange = 1, corner = 2, d_and_d2 = 3 };

// ---- discharge coefficients ----

// ISA 1932 nozzle, ISO 5167-3:2003 (5.1).
double isa_1932_nozzle_coefficient(double beta, double re_d);
// Long radius nozzle, ISO 5167-3:2003 (5.2).
double long_radius_nozzle_coefficient(double beta, double re_d);
// Venturi nozzle, ISO 5167-3:2003 (5.3); no Reynolds-number term.
double venturi_nozzle_coefficient(double beta);
// The constant C of a classical Venturi tube, ISO 5167-4:2003 (5.5.2 to
// 5.5.4); nullopt for a device that is no Venturi tube.
std::optional<double> venturi_tube_coefficient(IsoDevice device);
// C of any device of ISO 5167-3 or -4 at beta and ReD (the orifice plate,
// whose C needs the taps and D, is not one of them: nullopt).
std::optional<double> iso_nozzle_venturi_coefficient(IsoDevice device, double beta, double re_d);

// ---- expansibility ----

// Isentropic expansibility of the nozzles and Venturi tubes, ISO 5167-3:2003
// (5.1 to 5.3) and ISO 5167-4:2003 (5.6), at the upstream tapping, with
// x = dp / p1 = 1 - tau (tau = p2 / p1):
//   eps^2 = kappa tau^(2/kappa) / (kappa - 1) (1 - beta^4) / (1 - beta^4 tau^(2/kappa))
//           (1 - tau^((kappa-1)/kappa)) / (1 - tau),
// and at kappa = 1 its limit tau^2 (1 - beta^4) / (1 - beta^4 tau^2) (-ln tau) / (1 - tau).
// Computed without cancellation for small x; 1 at x = 0.  NaN for x outside
// [0, 1) or a kappa not above 0.
double isentropic_expansibility(double beta, double kappa, double dp_over_p1);

// ---- limits of use ----

// Millimetres in an inch: the standards give their diameters in mm.
inline constexpr double mm_per_inch = 25.4;

// The limits of a device.  Diameters in mm; a limit of 0 is not set.  Gases
// and vapours also need p2 / p1 >= min_pressure_ratio: the program checks it
// for the nozzles and venturi tubes (WARNING #31); the plates keep the dP/P1
// check they had before (WARNING #1).
struct IsoLimits {
    double bore_min_mm;
    double pipe_min_mm, pipe_max_mm;
    double beta_low, beta_high;
    double re_min, re_max;
};
inline constexpr double min_pressure_ratio = 0.75;

// One row of limits: the device, the plate's taps (none: any) and the beta
// range [select_from, select_below) that selects the row (the ISA 1932
// nozzle has two).  The lowest ReD of a plate rises with beta and D:
// max(re_min, re_b2 beta^2 above beta re_b2_from, re_b2d beta^2 D in mm).
struct IsoLimitRow {
    IsoDevice device;
    OrificeTaps taps;
    double select_from, select_below;
    IsoLimits limits;
    double re_b2_from = 0.0, re_b2 = 0.0, re_b2d = 0.0;
};

inline constexpr double any_beta_ratio = std::numeric_limits<double>::infinity();

inline constexpr IsoLimitRow iso_limit_rows[] = {
    // ISO 5167-2:2003 (5.3.1): d >= 12.5 mm, 50 <= D <= 1000 mm, 0.1 <= beta
    // <= 0.75; ReD >= 5000 and >= 170 beta^2 D (flange taps) or, above beta
    // 0.56, >= 16000 beta^2 (corner and D and D/2 taps); no upper ReD.
    {IsoDevice::orifice_plate, OrificeTaps::flange, 0.0, any_beta_ratio, {12.5, 50.0, 1000.0, 0.10, 0.75, 5000.0, 0.0},
     0.0, 0.0, 170.0},
    {IsoDevice::orifice_plate, OrificeTaps::corner, 0.0, any_beta_ratio, {12.5, 50.0, 1000.0, 0.10, 0.75, 5000.0, 0.0},
     0.56, 16000.0, 0.0},
    {IsoDevice::orifice_plate, OrificeTaps::d_and_d2, 0.0, any_beta_ratio,
     {12.5, 50.0, 1000.0, 0.10, 0.75, 5000.0, 0.0}, 0.56, 16000.0, 0.0},
    // ISO 5167-3:2003 (5.1), ISA 1932 nozzle: 50 <= D <= 500 mm, 0.3 <= beta
    // <= 0.8; 7e4 <= ReD <= 1e7 below beta 0.44, 2e4 <= ReD <= 1e7 from 0.44.
    {IsoDevice::isa_1932_nozzle, OrificeTaps::none, 0.0, 0.44, {0.0, 50.0, 500.0, 0.30, 0.80, 7e4, 1e7}},
    {IsoDevice::isa_1932_nozzle, OrificeTaps::none, 0.44, any_beta_ratio, {0.0, 50.0, 500.0, 0.30, 0.80, 2e4, 1e7}},
    // ISO 5167-3:2003 (5.2), long radius nozzle: 50 <= D <= 630 mm, 0.2 <= beta <= 0.8, 1e4 <= ReD <= 1e7.
    {IsoDevice::long_radius_nozzle, OrificeTaps::none, 0.0, any_beta_ratio, {0.0, 50.0, 630.0, 0.20, 0.80, 1e4, 1e7}},
    // ISO 5167-3:2003 (5.3), Venturi nozzle: d >= 50 mm, 65 <= D <= 500 mm,
    // 0.316 <= beta <= 0.775, 1.5e5 <= ReD <= 2e6.
    {IsoDevice::venturi_nozzle, OrificeTaps::none, 0.0, any_beta_ratio,
     {50.0, 65.0, 500.0, 0.316, 0.775, 1.5e5, 2e6}},
    // ISO 5167-4:2003 (5.5.2 to 5.5.4), classical Venturi tubes.
    {IsoDevice::venturi_as_cast, OrificeTaps::none, 0.0, any_beta_ratio, {0.0, 100.0, 800.0, 0.30, 0.75, 2e5, 2e6}},
    {IsoDevice::venturi_machined, OrificeTaps::none, 0.0, any_beta_ratio, {0.0, 50.0, 250.0, 0.40, 0.75, 2e5, 1e6}},
    {IsoDevice::venturi_rough_welded, OrificeTaps::none, 0.0, any_beta_ratio,
     {0.0, 200.0, 1200.0, 0.40, 0.70, 2e5, 2e6}},
};

// The limits for beta (the ISA 1932 nozzle's ReD range and the orifice
// plate's lowest ReD follow beta), the pipe I.D. in mm (the flange-tapped
// plate's lowest ReD follows D) and, for an orifice plate, its taps;
// nullopt for a plate without ISO taps.
std::optional<IsoLimits> iso_limits(IsoDevice device, double beta, double pipe_mm,
                                    OrificeTaps taps = OrificeTaps::none);

// ---- uncertainties stated by the standards (percent, about 95 %) ----

// Relative uncertainty of C: ISO 5167-2:2003 (5.3.3.1), ISO 5167-3:2003
// (5.1 to 5.3) and ISO 5167-4:2003 (5.5 to 5.8).  The plate's additions for D below
// 71.12 mm and for ReD below 10 000 with beta above 0.5 need D in mm and ReD.
// nullopt for a beta outside the device's range, where no figure is stated.
std::optional<double> coefficient_uncertainty_pct(IsoDevice device, double beta, double pipe_mm, double re_d);

// Relative uncertainty of epsilon: ISO 5167-2:2003 (5.3.3.2) 3.5 x / kappa,
// -3 and -4 (5.8) as in the table of the .cpp, with x = dp / p1 as a
// fraction; 0 for x = 0.  nullopt for x outside [0, 1) or a kappa not above 0.
std::optional<double> expansibility_uncertainty_pct(IsoDevice device, double beta, double kappa,
                                                    double dp_over_p1);
