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

// The limits of a device.  Diameters in mm; a limit of 0 is not set.  Gases
// and vapours also need p2 / p1 >= min_pressure_ratio (all four parts).
struct IsoLimits {
    double bore_min_mm;
    double pipe_min_mm, pipe_max_mm;
    double beta_low, beta_high;
    double re_min, re_max;
};
inline constexpr double min_pressure_ratio = 0.75;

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
