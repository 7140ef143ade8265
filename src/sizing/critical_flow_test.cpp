#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <numbers>

#include "record/calculation_record.h"
#include "sizing/expansion_factors.h"
#include "testing/engine_fixture.h"

namespace {

// Steam-like vapour (VAPOR MASS-PVT) choked through a critical meter in a
// 4 in. pipe at 140.33 deg F.
class CriticalFlow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CalcRecord& r = calc_record;
        r.flow_equation = eq_vapor_mass_pvt;
        r.flow_pressure = 200.0;
        r.flow_temp = 600.0;
        r.mw_or_vapor = 18.015;
        r.flow_prop = 0.95;
        r.k_or_fp = 1.3;
        r.viscosity = 0.015;
        r.pipe_id = 4.026;
        r.pipe_mat = 1;
        r.meter_mat = 2;
        r.reynolds = 0.0;
    }
    static void bore_calc(int type, double flow) {
        calc_record.calc_type = calc_crit_bore;
        calc_record.meter_type = static_cast<int16_t>(type);
        calc_record.flow_max = flow;
    }
    static void flow_calc(int type, double bore) {
        calc_record.calc_type = calc_crit_flow;
        calc_record.meter_type = static_cast<int16_t>(type);
        calc_record.bore = bore;
    }
    int warnings(int n) const {
        int count = 0;
        for (const CalcMessage& m : messages) count += m.family == MessageFamily::warning && m.number == n;
        return count;
    }
};

TEST_F(CriticalFlow, BoreOfAnAsmeNozzle) {
    bore_calc(7, 10000.0);
    ASSERT_EQ(size_critical_gas(calc), 1);
    const CalcRecord& r = calc_record;
    // Worked by hand through the four passes: Ycr 0.684597, bore Re 4.14e6
    // (row 3 of the nozzle table), C 0.989457, Ftp 1.000904, bore 1.020695 in.
    EXPECT_NEAR(r.exp_factor, 0.6845967275345648, 1e-12);
    EXPECT_NEAR(r.reynolds, 4139796.6376427184, 1e-4);
    EXPECT_NEAR(r.disch_coef, 0.9894571707464356, 1e-12);
    EXPECT_NEAR(r.ep_or_ftp, 1.0009044585801143, 1e-12);
    EXPECT_NEAR(r.bore, 1.0206951780469746, 1e-12);
    EXPECT_NEAR(r.beta, 0.2535258763156917, 1e-12);
    EXPECT_EQ(r.calculated, 1);
    // beta 0.2535 is not below 0.25: the limit check ran.
    EXPECT_EQ(warnings(12), 1);
}

TEST_F(CriticalFlow, FlowAgreesWithTheIdealGasChokedFlow) {
    flow_calc(7, 1.5);
    ASSERT_EQ(size_critical_gas(calc), 1);
    const CalcRecord& r = calc_record;
    EXPECT_NEAR(r.flow_max, 21687.24138739048, 1e-7);
    EXPECT_EQ(r.flow_norm, r.flow_max);
    // W = 3600 C Ftp (pi/4) d^2 P sqrt(gc k Mw / (Ru T Z)) (2 / (k + 1))^((k + 1) / (2 (k - 1)))
    // with gc 32.174 lbm ft / (lbf s2) and Ru 1545.35 ft lbf / (lbmol R), d the flowing bore.
    const double k = 1.3;
    const double d = r.fad * 1.5;
    const double ideal = 3600.0 * std::numbers::pi / 4.0 * d * d * 200.0 *
                         std::sqrt(32.174 * k * 18.015 / (1545.35 * 600.0 * 0.95)) *
                         std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0)));
    EXPECT_NEAR(r.flow_max / (r.disch_coef * r.ep_or_ftp), ideal, ideal * 1e-5);
    // No error; the limit check warns of the beta of a 1.5 in. bore, above 0.25.
    EXPECT_TRUE(numbers(MessageFamily::error).empty());
    EXPECT_EQ(numbers(MessageFamily::warning), std::vector<int>{12});
}

TEST_F(CriticalFlow, AlwaysFourPasses) {
    // Each pass recomputes the thermal expansion factors; a meter material
    // without a coefficient warns once per pass.
    calc_record.meter_mat = 17;
    flow_calc(9, 1.0);
    ASSERT_EQ(size_critical_gas(calc), 1);
    EXPECT_EQ(warnings(17), 4);
    // The square-edged plate's coefficient has no Reynolds term: exact from pass one.
    EXPECT_EQ(calc_record.disch_coef, 0.83932);
}

TEST_F(CriticalFlow, EnteredCoefficientIsKept) {
    flow_calc(10, 1.0);
    calc_record.disch_coef = 0.9123;
    ASSERT_EQ(size_critical_gas(calc), 1);
    EXPECT_EQ(calc_record.disch_coef, 0.9123);
}

TEST_F(CriticalFlow, RowFollowsTheRecordsReynoldsNumber) {
    // A record Reynolds number of 0 starts the ASME nozzle on row 1 (Re < 400000);
    // with a flow this small the bore Reynolds number stays there: C = 1 - 7.21 / sqrt(Re).
    bore_calc(7, 50.0);
    ASSERT_EQ(size_critical_gas(calc), 1);
    EXPECT_LT(calc_record.reynolds, 400000.0);
    EXPECT_NEAR(calc_record.disch_coef, 1.0 - 7.21 / std::sqrt(calc_record.reynolds), 1e-12);
}

TEST_F(CriticalFlow, DrainHoleAppliedAfterThePasses) {
    flow_calc(9, 1.0);
    ASSERT_EQ(size_critical_gas(calc), 1);
    const double dry = calc_record.flow_max;
    calc_record.use_drain_vent = 1;
    calc_record.drain_hole_dia = 0.125;
    ASSERT_EQ(size_critical_gas(calc), 1);
    EXPECT_GT(calc_record.f_drain, 1.0);
    EXPECT_NEAR(calc_record.flow_max, dry * calc_record.f_drain, 1e-9);
}

TEST_F(CriticalFlow, NotFiniteOrNoCriticalFunctionFails) {
    // k = 1 has no critical flow function: a failure, results reset.
    calc_record.k_or_fp = 1.0;
    bore_calc(7, 10000.0);
    EXPECT_EQ(size_critical_gas(calc), 0);
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(calc_record.beta, 0.0);
}

// The critical pressure ratio of air (k = 1.4) is the textbook 0.5283; k up
// to 1 has none.  The downstream limit shown with a critical drop is the
// flowing pressure times Ftp times that ratio.
TEST_F(CriticalFlow, CriticalPressureRatioAndTheDownstreamLimit) {
    EXPECT_NEAR(critical_pressure_ratio(1.4), 0.528282, 1e-6);
    EXPECT_NEAR(critical_pressure_ratio(1.3), 0.545727, 1e-6);
    for (double k : {1.0, 0.5, 0.0, -2.0}) EXPECT_EQ(critical_pressure_ratio(k), 0.0) << k;
    calc_record.flow_pressure = 114.7;
    calc_record.ep_or_ftp = 1.002;
    calc_record.k_or_fp = 1.4;
    EXPECT_DOUBLE_EQ(critical_downstream_pressure(calc_record), 114.7 * 1.002 * critical_pressure_ratio(1.4));
    calc_record.flow_pressure = std::nan("");
    EXPECT_EQ(critical_downstream_pressure(calc_record), 0.0);
}

TEST_F(CriticalFlow, RefusedInputsStopBeforeAnyPass) {
    bore_calc(7, 0.0);   // no flow
    calc_record.exp_factor = 0.5;
    EXPECT_EQ(size_critical_gas(calc), 0);
    EXPECT_EQ(calc_record.exp_factor, 0.5);
}

}  // namespace
