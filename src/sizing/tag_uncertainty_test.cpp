#include "sizing/tag_uncertainty.h"

#include <gtest/gtest.h>

#include "testing/sample_tags.h"

namespace {

// The sample ISO 5167-2 plate (beta 0.6, 6.065 in., ReD 1e5, dPn 64 of 100
// in. wc, gas at 100 psia, k 1.4).
CalcRecord iso_plate() {
    CalcRecord r;
    load_iso_plate_results(r);
    return r;
}

// Normal flow: dp / p1 = 64 / 27.73 / 100 = 0.0230797, U_eps = 3.5 x 0.0230797 / 1.4
// = 0.0576992 %; the differential's 0.25 % of span is 0.25 x 100 / 64 = 0.390625 %
// of the reading.  Maximum flow: ReD 1e5 x 100 / 80 = 125000, dp / p1 =
// 0.0360620, U_eps = 0.0901551 %, the differential 0.25 %.
TEST(TagUncertainty, BothOperatingPointsOfAnIsoPlate) {
    const TagUncertainty t = tag_uncertainty(iso_plate(), default_uncertainty_settings);
    ASSERT_EQ(t.status, TagUncertaintyStatus::given);
    EXPECT_EQ(t.device, IsoDevice::orifice_plate);
    EXPECT_EQ(t.normal.re_d, 1e5);
    EXPECT_EQ(t.maximum.re_d, 125000.0);
    EXPECT_NEAR(t.normal.eps_pct_95, 0.0576992, 1e-7);
    EXPECT_NEAR(t.maximum.eps_pct_95, 0.0901551, 1e-7);
    EXPECT_EQ(t.normal.c_pct_95, 0.5);
    EXPECT_NEAR(t.normal.budget.line(BudgetTerm::differential).u_pct, 0.390625, 1e-12);
    EXPECT_NEAR(t.maximum.budget.line(BudgetTerm::differential).u_pct, 0.25, 1e-12);
    EXPECT_EQ(t.normal.budget.line(BudgetTerm::bore).u_pct, 0.05);
    EXPECT_GT(t.normal.budget.expanded_pct, t.maximum.budget.expanded_pct);
}

TEST(TagUncertainty, WhenNoFigureIsStated) {
    CalcRecord r = iso_plate();
    r.standard = standard_stolz;
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::no_iso_standard);
    r = iso_plate();
    r.tap_style = 4;  // pipe taps: no ISO equation
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::no_iso_standard);
    r = iso_plate();
    r.beta = 0.76;
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::not_stated);
    r = iso_plate();
    r.flow_pressure = 0.0;  // no expansibility figure without a pressure
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::not_stated);
}

// A liquid needs no pressure: its epsilon is exactly 1.
TEST(TagUncertainty, LiquidHasNoExpansibilityFigure) {
    CalcRecord r = iso_plate();
    r.flow_equation = eq_liq_vol_sg_flow;
    r.flow_pressure = 0.0;
    const TagUncertainty t = tag_uncertainty(r, default_uncertainty_settings);
    ASSERT_EQ(t.status, TagUncertaintyStatus::given);
    EXPECT_EQ(t.normal.eps_pct_95, 0.0);
    EXPECT_EQ(t.maximum.budget.line(BudgetTerm::expansibility).contribution_pct, 0.0);
}

}  // namespace

namespace {

// The stated figures of the Calculated Results window for the nozzles and
// tubes: a long radius nozzle under ISO 5167-3 states U_C 2.0 % and U_eps
// 2 dp / p1 = 2 x 0.0230797 = 0.0461594 %; the
// ASME equations of the same nozzle state nothing.  (dp / p1 = 0.0230797.)
TEST(TagUncertainty, StatedFiguresOfNozzlesAndTubes) {
    CalcRecord r = iso_plate();
    r.meter_type = meter_nozzle;
    r.meter_style = 1;
    r.standard = standard_iso_5167_3_2003;
    CoefficientUncertainty u = iso_5167_uncertainty(r);
    ASSERT_TRUE(u.c_known && u.y_known);
    EXPECT_EQ(u.c_pct, 2.0);
    EXPECT_NEAR(u.y_pct, 0.0461594, 1e-7);
    r.standard = standard_stolz;
    u = iso_5167_uncertainty(r);
    EXPECT_FALSE(u.c_known || u.y_known);
    // A machined tube of beta 0.6: U_C 1.0 %; 0.6^8 = 0.0167962, so
    // U_eps = (4 + 1.67962) x 0.0230797 = 0.1310838 %.
    r.meter_type = meter_venturi;
    r.standard = standard_iso_5167_4_2003;
    u = iso_5167_uncertainty(r);
    EXPECT_EQ(u.c_pct, 1.0);
    EXPECT_NEAR(u.y_pct, 0.1310838, 1e-7);
    // A liquid states no Y figure at all.
    r.flow_equation = eq_liq_mass_density;
    u = iso_5167_uncertainty(r);
    EXPECT_TRUE(u.c_known);
    EXPECT_FALSE(u.y_known);
}

}  // namespace

namespace {

// A liquid's critical drop through an ISO nozzle flashes: no stated figure, no budget.
TEST(TagUncertainty, CriticalDropStatesNothing) {
    CalcRecord r = iso_plate();
    r.meter_type = meter_nozzle;
    r.meter_style = 3;
    r.standard = standard_iso_5167_3_2003;
    r.flow_equation = eq_liq_mass_density;
    r.calc_type = calc_crit_bore;
    const CoefficientUncertainty u = iso_5167_uncertainty(r);
    EXPECT_FALSE(u.c_known || u.y_known);
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::not_stated);
    r.calc_type = calc_bore;
    EXPECT_EQ(tag_uncertainty(r, default_uncertainty_settings).status, TagUncertaintyStatus::given);
}

}  // namespace
