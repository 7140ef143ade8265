#include "sizing/discharge_coefficients.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "numeric/polynomial.h"
#include "record/calculation_record.h"
#include "sizing/calc_messages.h"
#include "sizing/coefficient_standards.h"

namespace {

using std::pow;
using std::sqrt;

// The flowing beta, pipe diameter and Reynolds number the correlations use,
// with the integer powers of beta they share.  The solvers call the
// correlations on every pass, so powers are products and square roots
// wherever the exponent allows (b^8 = b^4 b^4, b^2.5 = b^2 sqrt(b), ...);
// std::pow is left for the exponents that have no such form.
struct Inputs {
    double b;    // fad x beta / fapd
    double b2, b3, b4, b8;
    double df;   // pipe_id x fapd, inches
    double re;   // pipe Reynolds number
    int tap;     // tap_style
    CalcRecord& r;            // the API/AGA (1985) equation keeps K0, Ep and K in it
    CalcMessages& messages;   // where ERROR #2 of the honed meter run goes
};

Inputs flowing_inputs(CalcRecord& r, CalcMessages& messages) {
    const double b = r.fad * r.beta / r.fapd;
    const double b2 = b * b;
    const double b4 = b2 * b2;
    return {b, b2, b2 * b, b4, b4 * b4, r.pipe_id * r.fapd, r.reynolds, r.tap_style, r, messages};
}

// x^1.5 and x^2.5 as products with a square root.
double power_1_5(double x) { return x * sqrt(x); }
double power_2_5(double x) { return x * x * sqrt(x); }

// Re^0.75 = Re^0.5 Re^0.25.
double re_power_075(double re) {
    const double s = sqrt(re);
    return s * sqrt(s);
}

// Looks up row `code` (1-based) of a table; nullptr outside it.
template <typename T, std::size_t N>
const T* row_of(const std::array<T, N>& table, int code) {
    if (code < 1 || code > static_cast<int>(N)) return nullptr;
    return &table[static_cast<std::size_t>(code - 1)];
}

// b^4 / (1 - b^4) from b^4.
double b4_term(double b4) { return b4 / (1.0 - b4); }

// ---- concentric orifice, Stolz equation, ASME MFC-3M (1989) / ISO 5167 ----

double stolz_c0(const Inputs& in) {
    // Stolz equation, ASME MFC-3M (1989): corner-tap part with the Re^-0.75 term.
    return 0.5959 + 0.0312 * pow(in.b, 2.1) - 0.184 * in.b8 + 91.71 * (in.b2 * sqrt(in.b)) / re_power_075(in.re);
}

double stolz_flange(const Inputs& in) {
    // Stolz flange taps, ASME MFC-3M (1989): L1 = L2 = 1/D, with L1 held at 0.4333 below 2.3 in.
    const double t1 = in.df < 2.3 ? 0.039 * b4_term(in.b4) : 0.09 * in.b4 / ((1.0 - in.b4) * in.df);
    return stolz_c0(in) + t1 - 0.0337 * in.b3 / in.df;
}

double stolz_corner(const Inputs& in) {
    // Stolz corner taps, ASME MFC-3M (1989): L1 = L2 = 0.
    return stolz_c0(in);
}

double stolz_radius(const Inputs& in) {
    // Stolz D and D/2 taps, ASME MFC-3M (1989): L1 = 1, L2 = 0.47.
    return stolz_c0(in) + 0.039 * b4_term(in.b4) - 0.0158 * in.b3;
}

double stolz_pipe(const Inputs& in) {
    // Pipe taps (2-1/2 D and 8 D), ASME MFC-3M (1989) form of the Stolz equation.
    return 0.5959 + 0.461 * pow(in.b, 2.1) + 0.48 * in.b8 + 91.71 * (in.b2 * sqrt(in.b)) / re_power_075(in.re) +
           0.039 * b4_term(in.b4);
}

using Correlation = double (*)(const Inputs&);

// Stolz forms by tap_style 1 flange, 2 corner, 3 radius, 4 pipe.
constexpr std::array<Correlation, 4> kStolzByTap = {stolz_flange, stolz_corner, stolz_radius, stolz_pipe};

double concentric(const Inputs& in) {
    const int standard = in.r.standard;
    if (standard == 3) return buckingham_coefficient(in.r);
    if (standard == 2 && (in.tap == 1 || in.tap == 2)) return reader_harris_coefficient(in.r);
    if (iso_5167_2003_plate(in.r)) return iso_5167_coefficient(in.r);
    const Correlation* f = row_of(kStolzByTap, in.tap);
    return f != nullptr ? (*f)(in) : 0.0;
}

// ---- segmental and eccentric plates ----

// C = c0 + c1 b^2.1 + c2 b^8 + c3 B4 + c4 b^3 (+ e(b) / Re^0.75 for eccentric plates).
struct PlateRow {
    double c0, c1, c2, c3, c4;
    std::array<double, 5> e;  // e0 .. e4, all 0 for segmental plates
    bool b8_denominator;      // B4 = b^4 / (1 - b^8) instead of b^4 / (1 - b^4)
};

// Segmental plates by tap_style (1 flange, 2 vena contracta): {Df <= 4 in, Df > 4 in}.
constexpr std::array<std::array<PlateRow, 2>, 2> kSegmental = {{
    {{{0.6284, 0.1462, -0.8464, 0.2603, -0.2886, {}, false},
      {0.6276, 0.0828, 0.2739, -0.0934, -0.1132, {}, false}}},
    {{{0.6261, 0.1651, -0.2879, 0.117, -0.2845, {}, false},
      {0.6276, 0.0828, 0.2739, -0.0934, -0.1132, {}, false}}},
}};

// Eccentric plates by tap_style (flange 180, flange 90, vena contracta 180,
// vena contracta 90): {pipe_id <= 4 in, pipe_id > 4 in}.
constexpr std::array<std::array<PlateRow, 2>, 4> kEccentric = {{
    {{{0.5917, 0.3061, 0.3406, -0.1019, -0.2715, {7.3, -15.7, 170.8, -399.7, 332.2}, false},
      {0.6018, 0.3312, -1.5581, 0.651, -0.7308, {-139.7, 1328.8, -4228.2, 5691.9, -2710.4}, false}}},
    {{{0.5866, 0.3917, 0.7586, -0.2273, -0.3343, {69.1, -469.4, 1245.6, -1287.5, 486.2}, false},
      {0.6037, 0.1598, -0.2918, 0.0244, -0.079, {-103.2, 898.3, -2557.3, 2977, -1131.3}, false}}},
    {{{0.5925, 0.338, 0.4016, -0.1046, -0.3212, {23.3, -207, 821.5, -1388.6, 900.3}, false},
      {0.5922, 0.3932, 0.3412, -0.0569, -0.4628, {55.7, -471.4, 1721.8, -2722.6, 1569.4}, false}}},
    {{{0.5875, 0.3813, 0.6898, -0.1963, -0.3366, {-69.3, 556.9, -1332.2, 1303.7, -394.8}, false},
      {0.5949, 0.4078, 0.0547, 0.0955, -0.5608, {52.8, -434.2, 1571.2, -2460.9, 1420.2}, true}}},
}};

double plate_row(const PlateRow& p, const Inputs& in) {
    const double b = in.b;
    const double b4 = p.b8_denominator ? in.b4 / (1.0 - in.b8) : b4_term(in.b4);
    const double e = p.e[0] + b * (p.e[1] + b * (p.e[2] + b * (p.e[3] + b * p.e[4])));
    const double re_term = e == 0.0 ? 0.0 : e / re_power_075(in.re);
    return p.c0 + p.c1 * pow(b, 2.1) + p.c2 * in.b8 + p.c3 * b4 + p.c4 * in.b3 + re_term;
}

double segmental(const Inputs& in) {
    const auto* rows = row_of(kSegmental, in.tap);
    if (rows == nullptr) return 0.0;
    // Segmental orifice correlation (no Reynolds-number term); rows switch at a flowing pipe of 4 in.
    return plate_row((*rows)[in.df <= 4.0 ? 0 : 1], in);
}

double eccentric(const Inputs& in) {
    const auto* rows = row_of(kEccentric, in.tap);
    if (rows == nullptr) return 0.0;
    // Eccentric orifice correlation with its Re^-0.75 term; rows switch at a pipe I.D. of 4 in.
    return plate_row((*rows)[in.r.pipe_id <= 4.0 ? 0 : 1], in);
}

// ---- integral orifice assemblies ----

// C = c0 + c2 b^2 + c4 b^4 + c8 b^8 + (f1 b^0.5 + f2 b^2.5 + f3 b^4.5) / Re^0.5.
struct IfoaRow {
    double c0, c2, c4, c8, f1, f2, f3;
};

// By IFOA style: quadrant-edged 1/2", square-edged 1/2", 1" and 1-1/2".
constexpr std::array<IfoaRow, 4> kIfoa = {{
    {1.1126, -99.13, 8006, -26900, -10.72, 3823, -309300},
    {0.6479, -0.3505, 0.3853, 4.645, -0.4356, 33.49, -88.33},
    {0.605, -0.1837, 0.6615, -1.094, 1.646, 2.394, -4.899},
    {0.6122, -0.1076, 0.3416, -0.684, 0.2368, 14.3, -12.86},
}};

double integral_orifice(const Inputs& in) {
    const IfoaRow* p = row_of(kIfoa, in.tap);
    if (p == nullptr) return 0.0;
    const double root_b = sqrt(in.b);
    // Integral orifice assembly correlation of the maker's calibrations.
    return p->c0 + p->c2 * in.b2 + p->c4 * in.b4 + p->c8 * in.b8 +
           (p->f1 * root_b + p->f2 * (in.b2 * root_b) + p->f3 * (in.b4 * root_b)) / sqrt(in.re);
}

// ---- honed meter runs, ASME MFC-14M (1/2 to 1-1/2 inch) ----

constexpr double honed_min_df = 0.5;
constexpr double honed_max_df = 1.5;

double honed_meter_run(const Inputs& in) {
    if (!(in.df >= honed_min_df && in.df <= honed_max_df)) {
        in.messages.push_back(calc_error(2));
        return 0.0;
    }
    const double d = in.df;
    const double b4 = in.b4;
    const double b12 = in.b8 * b4;
    const double b16 = in.b8 * in.b8;
    const double rr = sqrt(1.0 - b4);
    if (in.tap == 1) {
        // Small-bore flange taps, ASME MFC-14M.
        return rr * (0.598 + 0.468 * (b4 + 10.0 * b12)) + rr * (0.87 + 8.1 * b4) / sqrt(in.re);
    }
    if (in.tap == 2) {
        // Small-bore corner taps, ASME MFC-14M.
        return 0.5991 + (0.0044 / d) * rr * (b4 + 2.0 * b16) * (0.3155 + 0.0175 / d) +
               rr * ((19.1168 / d) * (b4 + 4.0 * b16) + 0.52 / d - 0.192) / sqrt(in.re);
    }
    return 0.0;
}

double quadrant(const Inputs& in) {
    // Quadrant-edged orifice, BS 1042-1.2 (1989).
    return 0.7746 - 0.1334 * pow(in.b, 2.1) + 1.4098 * in.b8 + 0.3865 * in.b3 + 0.0675 * b4_term(in.b4);
}

double conic(const Inputs& in) {
    // Conical-entrance orifice, BS 1042-1.2 (1989): 0.734 within 250 b <= Re <= 5000 b.
    return in.re >= 250.0 * in.b && in.re <= 5000.0 * in.b ? 0.734 : 0.73;
}

// Orifice plates by meter_style 1..7.
constexpr std::array<Correlation, 7> kOrificeByStyle = {concentric, segmental,       eccentric, integral_orifice,
                                                        honed_meter_run, quadrant, conic};

// ---- nozzles ----

double nozzle_long_radius(const Inputs& in) {
    // ASME long-radius nozzle, ASME MFC-3M (1989).
    return 0.9975 - 6.53 * sqrt(in.b) / sqrt(in.re);
}

double nozzle_throat_tap(const Inputs& in) {
    // ASME PTC 6 throat-tap nozzle calibration, fitted as a polynomial of L = ln(Re / 10000).
    constexpr std::array<double, 9> a = {0.937232,      0.03410907,    -0.01340421,  0.005914811, -0.0016255,
                                         0.0002120277, -1.034371e-05, 1.014231e-14, -8.35596e-25};
    return 0.011339 * in.b - 0.0049 + polynomial(a, std::log(in.re / 10000.0));
}

double nozzle_isa_1932(const Inputs& in) {
    const double b = in.b;
    // ISA 1932 nozzle, ASME MFC-3M (1989) / ISO 5167.
    return 0.99 - 0.2262 * pow(b, 4.1) + (1708.0 - 8963.0 * b + 19779.0 * pow(b, 4.7)) / pow(in.re, 1.15);
}

double nozzle_venturi(const Inputs& in) {
    // Venturi nozzle (ISA inlet), ASME MFC-3M (1989) / ISO 5167-1.
    return 0.9858 - 0.196 * (in.b4 * sqrt(in.b));
}

// Nozzles by meter_style 1..4.
constexpr std::array<Correlation, 4> kNozzleByStyle = {nozzle_long_radius, nozzle_throat_tap, nozzle_isa_1932,
                                                       nozzle_venturi};

// Classical venturi tubes, ASME MFC-3M (1989): machined, rough-cast, rough-welded inlet.
constexpr std::array<double, 3> kVenturiByStyle = {0.995, 0.984, 0.985};

double by_style(const Correlation* f, const Inputs& in) { return f != nullptr ? (*f)(in) : 0.0; }

}  // namespace

namespace {

double coefficient_of_meter(CalcRecord& r, CalcMessages& messages) {
    // ISO 5167-3:2003 nozzles and ISO 5167-4:2003 venturi tubes, with the
    // beta of the passes as it stands, as ISO 5167-2:2003 takes it.
    if (iso_nozzle_or_venturi(r)) return iso_nozzle_venturi_coefficient(*iso_device_of(r), r.beta, r.reynolds).value_or(0.0);
    const Inputs in = flowing_inputs(r, messages);
    switch (r.meter_type) {
        case meter_orifice: return by_style(row_of(kOrificeByStyle, r.meter_style), in);
        case meter_nozzle: return by_style(row_of(kNozzleByStyle, r.meter_style), in);
        case meter_venturi: {
            const double* c = row_of(kVenturiByStyle, r.meter_style);
            return c != nullptr ? *c : 0.0;
        }
        // Universal venturi tube: the maker's constant coefficient.
        case meter_uvt: return 0.9797;
        // Lo-loss flow tube: the maker's cubic in beta.
        case meter_lo_loss: return 1.005 - 0.471 * in.b + 0.564 * in.b2 - 0.514 * in.b3;
        default: return 0.0;
    }
}

}  // namespace

double discharge_coefficient(CalcRecord& r, CalcMessages& messages) {
    // A coefficient that is not finite (a zero Reynolds number, a beta of 1)
    // is no coefficient: 0 makes the solver fail instead of storing it.
    const double c = coefficient_of_meter(r, messages);
    return std::isfinite(c) ? c : 0.0;
}

double buckingham_coefficient(CalcRecord& r) {
    const double b = r.fad * r.beta;
    const double b2 = b * b;
    const double b4 = b2 * b2;
    const double b8 = b4 * b4;
    const double d = r.pipe_id * r.fapd;
    const double re = r.reynolds;
    double k0 = 0.0;
    double ep = 0.0;
    double k = 0.0;
    switch (r.tap_style) {
        case 1: {
            // Buckingham flange taps, API 2530/AGA 3 (1985).
            double ke = 0.5993 + 0.007 / d + (0.364 + 0.076 / sqrt(d)) * b4;
            const double g = 0.07 + 0.5 / d - b;
            if (g > 0.0 && d > 0.75) {
                const double x = 1.6 - 1.0 / d;
                const double x2 = x * x;
                ke += 0.4 * (x2 * x2 * x) * power_2_5(g);
            }
            if (b < 0.5) ke -= (0.009 + 0.034 / d) * power_1_5(0.5 - b);
            if (b > 0.7) ke += (65.0 / (d * d) + 3.0) * power_2_5(b - 0.7);
            const double e = 830.0 - 5000.0 * b + 9000.0 * b * b - 4200.0 * (b2 * b) + 530.0 / sqrt(d);
            k0 = ke / (1.0 + 0.000015 * e);
            ep = e * d * b;
            k = k0 * (1.0 + ep * b / re);
            break;
        }
        case 2: {
            // Buckingham corner taps, API 2530/AGA 3 (1985).
            k0 = 0.6004 + 0.35 * b4;
            if (b < 0.5) k0 += 0.052 * power_1_5(0.5 - b);
            if (b > 0.7) k0 += 0.62 * (b - 0.7);
            ep = (0.002 + 0.026 * b4) * k0;
            k = k0 * (1.0 + 1000.0 * ep / sqrt(re));
            break;
        }
        case 3: {
            // Buckingham radius (D and D/2) taps, API 2530/AGA 3 (1985).
            const double p = 1.0 / sqrt(sqrt(d));  // D^-0.25
            const double b16 = b8 * b8;
            k0 = 0.6014 - 0.01352 * p +
                 (0.376 + 0.07257 * p) * (0.00025 / (d * d * b * b + 0.0025 * d) + b4 + 1.5 * b16);
            ep = 0.0002 + 0.0011 / d + (0.0038 + 0.0004 / d) * (b * b + (16.5 + 5.0 * d) * b16);
            k = k0 * (1.0 + 1000.0 * ep / sqrt(re));
            break;
        }
        case 4: {
            // Buckingham pipe taps (2-1/2 D and 8 D), API 2530/AGA 3 (1985).
            double ke = 0.5925 + 0.0182 / d + (0.44 - 0.06 / d) * b * b + (0.935 + 0.225 / d) * (b4 * b) +
                        1.35 * (b8 * b4 * b2);
            if (b < 0.25) ke += 1.43 / sqrt(d) * power_2_5(0.25 - b);
            const double e = 905.0 - 5000.0 * b + 9000.0 * b * b - 4200.0 * (b2 * b) + 875.0 / d;
            k0 = ke / (1.0 + 0.000015 * e);
            ep = e * d * b;
            k = k0 * (1.0 + ep * b / re);
            break;
        }
        default: return 0.0;
    }
    r.k0_or_quad_r = k0;
    r.ep_or_ftp = ep;
    r.k_flow = k;
    // Flow coefficient K to discharge coefficient: C = K sqrt(1 - b^4).
    return sqrt(1.0 - b4) * k;
}

double reader_harris_coefficient(const CalcRecord& r) {
    const double b = r.beta;
    const double d = r.pipe_id;
    const double re = r.reynolds;
    const double b4 = (b * b) * (b * b);
    // Reader-Harris/Gallagher equation, API 2530/AGA 3 (1992): Ci(CT) with the
    // small-pipe term M1 = max(2.8 - D / N4, 0), N4 = 1 in.
    const double m1 = std::fmax(2.8 - d, 0.0);
    const double ci = 0.5961 + 0.0291 * b * b - 0.229 * (b4 * b4) + 0.003 * (1.0 - b) * m1;
    const double a = pow(19000.0 * b / re, 0.8);
    // Tap terms at L1 = L2 = N4 / D for flange taps; corner taps (L1 = L2 = 0) have none.
    double taps = 0.0;
    if (r.tap_style == 1) {
        const double l = 1.0 / d;
        const double m2 = 2.0 * l / (1.0 - b);
        const double upstream =
            (0.0433 + 0.0712 * std::exp(-8.5 * l) - 0.1145 * std::exp(-6.0 * l)) * (1.0 - 0.23 * a) * b4_term(b4);
        const double downstream = -0.0116 * (m2 - 0.52 * pow(m2, 1.3)) * pow(b, 1.1) * (1.0 - 0.14 * a);
        taps = upstream + downstream;
    }
    // Reynolds-number terms, API 2530/AGA 3 (1992).
    return ci + taps + 0.000511 * pow(1e6 * b / re, 0.7) + (0.021 + 0.0049 * a) * b4 * pow(1e6 / re, 0.35);
}

namespace {

// Tap positions of ISO 5167-2:2003 in pipe diameters, upstream L1 and
// downstream L2', by tap_style 1 flange, 2 corner, 3 D and D/2; flange taps
// sit 25.4 mm (1 in.) from the plate faces, so there L1 = L2' = 1 in. / D.
struct IsoTaps {
    bool flange;
    double l1, l2;
};
constexpr std::array<IsoTaps, 3> kIsoTaps = {{{true, 0.0, 0.0}, {false, 0.0, 0.0}, {false, 1.0, 0.47}}};

}  // namespace

double iso_5167_coefficient(const CalcRecord& r) {
    const IsoTaps* taps = row_of(kIsoTaps, r.tap_style);
    if (taps == nullptr) return 0.0;
    const double b = r.beta;
    const double d = r.pipe_id * r.fapd;  // inches
    const double re = r.reynolds;
    const double l1 = taps->flange ? 1.0 / d : taps->l1;
    const double l2 = taps->flange ? 1.0 / d : taps->l2;
    const double b2 = b * b;
    const double b4 = b2 * b2;
    const double a = pow(19000.0 * b / re, 0.8);
    // Reader-Harris/Gallagher equation, ISO 5167-2:2003 (5.3.2.1): C at infinite
    // Reynolds number and the Reynolds-number terms, with b^3.5 = b^3 sqrt(b).
    double c = 0.5961 + 0.0261 * b2 - 0.216 * (b4 * b4) + 0.000521 * pow(1e6 * b / re, 0.7) +
               (0.0188 + 0.0063 * a) * (b2 * b * sqrt(b)) * pow(1e6 / re, 0.3);
    // Upstream tap term; it vanishes at L1 = 0 (corner taps).
    if (l1 > 0.0) c += (0.043 + 0.080 * std::exp(-10.0 * l1) - 0.123 * std::exp(-7.0 * l1)) * (1.0 - 0.11 * a) * b4_term(b4);
    // Downstream tap term, M2' = 2 L2' / (1 - b).
    const double m2 = 2.0 * l2 / (1.0 - b);
    c -= 0.031 * (m2 - 0.8 * pow(m2, 1.1)) * pow(b, 1.3);
    // Small-pipe term for D below 71.12 mm (2.8 in.).
    if (d < 2.8) c += 0.011 * (0.75 - b) * (2.8 - d);
    return c;
}
