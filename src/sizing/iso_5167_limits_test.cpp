// The limit checks of the ISO 5167-3 and ISO 5167-4 choices.
#include <gtest/gtest.h>

#include <vector>

#include "record/calculation_record.h"
#include "sizing/limits.h"

namespace {

// A calculated gas nozzle under ISO 5167-3 in a 4.026 in. (102.26 mm) pipe
// at 514.7 psia, upstream taps, well inside every limit.
CalcRecord iso_nozzle(int style, double beta, double re) {
    CalcRecord r;
    apply_new_defaults(r);
    r.calc_type = calc_bore;
    r.flow_equation = eq_gas_vol_pvt_base;
    r.meter_type = meter_nozzle;
    r.meter_style = static_cast<int16_t>(style);
    r.standard = standard_iso_5167_3_2003;
    r.pipe_id = 4.026;
    r.beta = beta;
    r.bore = beta * r.pipe_id;
    r.reynolds = re;
    r.flow_pressure = 514.7;
    r.dp_max = 100.0;
    r.f_drain = 1.0;
    return r;
}

std::vector<CalcMessage> warnings_of(const CalcRecord& r) {
    std::vector<CalcMessage> out;
    for (const LimitViolation& v : limit_violations(r)) out.push_back(limit_message(r, v));
    return out;
}

TEST(IsoLimits, EachDeviceAtItsEdges) {
    const struct {
        const char* what;
        int style;
        double beta, pipe_id, re;
        std::vector<CalcMessage> expected;
    } cases[] = {
        {"long radius inside", 1, 0.5, 4.026, 1e6, {}},
        // The edges themselves pass; just outside, the standard's own figure is reported.
        {"long radius beta 0.2 at ReD 1e4", 1, 0.2, 4.026, 1e4, {}},
        {"long radius beta 0.81", 1, 0.81, 4.026, 1e6, {calc_warning(4, {0.2, 0.8, 0.81})}},
        {"long radius ReD 9999", 1, 0.5, 4.026, 9999, {calc_warning(6, {1e4, 9999}, "pipe")}},
        {"long radius ReD 1e7 + 1", 1, 0.5, 4.026, 1e7 + 1, {calc_warning(7, {1e7, 1e7 + 1}, "pipe")}},
        {"long radius 630 mm", 1, 0.5, 630.0 / 25.4, 1e6, {}},
        {"long radius 631 mm", 1, 0.5, 631.0 / 25.4, 1e6, {calc_warning(3, {630.0 / 25.4})}},
        {"long radius 49 mm", 1, 0.5, 49.0 / 25.4, 1e6, {calc_warning(2, {50.0 / 25.4})}},
        // ISA 1932: below beta 0.44 the lowest ReD is 70000, from 0.44 it is 20000.
        {"ISA 0.43 at ReD 50000", 3, 0.43, 4.026, 5e4, {calc_warning(6, {7e4, 5e4}, "pipe")}},
        {"ISA 0.44 at ReD 50000", 3, 0.44, 4.026, 5e4, {}},
        {"ISA 501 mm", 3, 0.5, 501.0 / 25.4, 1e6, {calc_warning(3, {500.0 / 25.4})}},
        // Venturi nozzle: d >= 50 mm raises the low end of beta in a 102.26 mm
        // pipe to 50 / 102.26 = 0.4890 (0.316 in larger pipes).
        {"Venturi nozzle small bore", 4, 0.48, 4.026, 1e6,
         {calc_warning(4, {50.0 / 25.4 / 4.026, 0.775, 0.48})}},
        {"Venturi nozzle 0.49", 4, 0.49, 4.026, 1e6, {}},
        {"Venturi nozzle 64 mm", 4, 0.78, 64.0 / 25.4, 1e6,
         {calc_warning(2, {65.0 / 25.4}), calc_warning(4, {50.0 / 64.0, 0.775, 0.78})}},
        {"Venturi nozzle ReD 2e6 + 1", 4, 0.6, 4.026, 2e6 + 1, {calc_warning(7, {2e6, 2e6 + 1}, "pipe")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalcRecord r = iso_nozzle(c.style, c.beta, c.re);
        r.pipe_id = c.pipe_id;
        EXPECT_EQ(warnings_of(r), c.expected);
    }
}

TEST(IsoLimits, VenturiTubesTakeTheirOwnRanges) {
    CalcRecord r = iso_nozzle(1, 0.35, 3e5);
    r.meter_type = meter_venturi;
    r.standard = standard_iso_5167_4_2003;
    r.meter_style = 2;  // as cast: 0.3 to 0.75, but D from 100 mm
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{});
    r.meter_style = 1;  // machined: beta from 0.4
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{calc_warning(4, {0.4, 0.75, 0.35})});
    r.meter_style = 3;  // rough-welded: 200 mm up, beta 0.4 to 0.7
    EXPECT_EQ(warnings_of(r),
              (std::vector<CalcMessage>{calc_warning(2, {200.0 / 25.4}), calc_warning(4, {0.4, 0.7, 0.35})}));
    // The same tube under the ASME equations keeps the old rows (machined: 2 to 10 in., 0.40 to 0.75).
    r.standard = standard_stolz;
    r.meter_style = 1;
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{calc_warning(4, {0.4, 0.75, 0.35})});
    r.pipe_id = 11.0;
    EXPECT_EQ(warnings_of(r), (std::vector<CalcMessage>{calc_warning(3, {10.0}), calc_warning(4, {0.4, 0.75, 0.35})}));
}

// A gas under ISO 5167-3 or -4 is held to p2 / p1 >= 0.75 (WARNING #31) in
// place of the dP (in. wc) / P1 (psia) <= 1.0 of WARNING #1.  At 514.7 psia:
// 1000 in. wc is 36.06 psi, dP/P1 1.94 but p2/p1 = 1 - 36.06 / 514.7 = 0.9299;
// 4000 in. wc gives p2/p1 = 1 - 144.25 / 514.7 = 0.71975.
TEST(IsoLimits, PressureRatioInPlaceOfTheDpRatio) {
    CalcRecord r = iso_nozzle(1, 0.5, 1e6);
    r.dp_max = 1000.0;
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{});
    r.standard = standard_stolz;  // the ASME nozzle: the program's ratio limit
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{calc_warning(1)});

    r = iso_nozzle(1, 0.5, 1e6);
    r.dp_max = 4000.0;
    const double tau = 1.0 - 4000.0 / 27.73 / 514.7;
    EXPECT_NEAR(pressure_ratio_at_dp_max(r), 0.71975, 1e-5);
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{calc_warning(31, {0.75, tau})});
    // With downstream taps Pf is p2: p2/p1 = 514.7 / (514.7 + 144.25) = 0.78110, within the limit.
    r.fluid_tap = 1;
    EXPECT_NEAR(pressure_ratio_at_dp_max(r), 0.78110, 1e-5);
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{});
    // A liquid has no pressure-ratio limit.
    r.fluid_tap = 0;
    r.flow_equation = eq_liq_vol_dens_flow;
    EXPECT_EQ(warnings_of(r), std::vector<CalcMessage>{});
}

}  // namespace
