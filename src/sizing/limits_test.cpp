#include "sizing/limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/calculation_record.h"
#include "testing/engine_fixture.h"

namespace {

// A warning as the checks raise it: number, the limits it names and the kind.
struct Seen {
    int number;
    std::vector<double> values;
    std::string kind;
};

// How many of a warning's values are the limits (the calculated beta or
// Reynolds number follows them).
std::size_t limit_count(int number) {
    switch (number) {
    case 2: case 3: case 6: case 7: case 12: return 1;
    case 4: return 2;
    default: return 0;
    }
}

class Limits : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CalcRecord& r = calc_record;
        r.calc_type = calc_bore;
        r.flow_equation = eq_liq_vol_dens_flow;   // no dP/P check unless a test asks for it
        r.f_drain = 1.0;
        r.bore = 2.0;
        r.dp_max = 100.0;
        r.flow_pressure = 100.0;
    }
    static void meter(int type, int style, int tap, double pipe_id, double beta, double re) {
        CalcRecord& r = calc_record;
        r.meter_type = static_cast<int16_t>(type);
        r.meter_style = static_cast<int16_t>(style);
        r.tap_style = static_cast<int16_t>(tap);
        r.pipe_id = pipe_id;
        r.beta = beta;
        r.reynolds = re;
    }
    // Runs the checks and returns the warnings they raised.
    std::vector<Seen> warnings() {
        messages.clear();
        check_limits(calc);
        std::vector<Seen> out;
        for (const CalcMessage& m : messages) {
            EXPECT_EQ(m.family, MessageFamily::warning);
            out.push_back({m.number, {m.values.begin(), m.values.begin() + limit_count(m.number)}, m.text});
        }
        return out;
    }
    std::vector<int> numbers() {
        std::vector<int> n;
        for (const Seen& s : warnings()) n.push_back(s.number);
        return n;
    }
};

TEST_F(Limits, ConcentricOrderAndValues) {
    // Flange taps, 1.5 in pipe, beta 0.78, bore Reynolds number below 30000 x 0.78 - 4000.
    meter(1, 1, 1, 1.5, 0.78, 10'000);
    const std::vector<Seen> w = warnings();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].number, 2);
    EXPECT_EQ(w[0].values, std::vector<double>{2.0});
    EXPECT_EQ(w[1].number, 4);
    EXPECT_EQ(w[1].values, (std::vector<double>{0.20, 0.75}));
    EXPECT_EQ(w[2].number, 6);
    ASSERT_EQ(w[2].values.size(), 1u);
    EXPECT_NEAR(w[2].values[0], 19'400.0, 1e-9);
    EXPECT_EQ(w[2].kind, "bore");

    // Above the maximum the kind is "pipe"; the minimum is met.
    meter(1, 1, 2, 40.0, 0.5, 2e7);
    const std::vector<Seen> high = warnings();
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[0].number, 3);
    EXPECT_EQ(high[0].values, std::vector<double>{36.0});
    EXPECT_EQ(high[1].number, 7);
    EXPECT_EQ(high[1].values, std::vector<double>{10'000'000.0});
    EXPECT_EQ(high[1].kind, "pipe");
}

TEST_F(Limits, EqualityPassesEveryLimit) {
    for (double beta : {0.75, 0.20}) {
        meter(1, 1, 1, 36.0, beta, 30000.0 * beta - 4000.0);
        EXPECT_TRUE(numbers().empty()) << beta;
    }
    meter(1, 1, 1, 2.0, 0.5, 10'000'000.0);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(Limits, ComputedReynoldsLimitAtOrBelowZeroDisablesTheCheck) {
    // beta 0.1: Re_min = -1000, so no minimum warning even at Re 0.
    meter(1, 1, 1, 4.0, 0.1, 0.0);
    EXPECT_EQ(numbers(), std::vector<int>{4});
    // The quadrant polynomial's maximum is negative at beta 0.2: only the beta warning.
    meter(1, 6, 1, 4.0, 0.2, 1e9);
    EXPECT_EQ(numbers(), std::vector<int>{4});
}

TEST_F(Limits, PipeTapsGetNoReynoldsWarnings) {
    meter(1, 1, 4, 1.0, 0.9, 1.0);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 4}));
    meter(1, 1, 4, 4.0, 0.5, 1e12);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(Limits, Isa1932ChoosesItsPairByBeta) {
    meter(2, 3, 0, 4.0, 0.6, 150'000);
    std::vector<Seen> w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].number, 6);
    EXPECT_EQ(w[0].values, std::vector<double>{200'000.0});
    meter(2, 3, 0, 4.0, 0.6, 5'000'000);
    EXPECT_TRUE(numbers().empty());

    meter(2, 3, 0, 4.0, 0.5999, 150'000);
    EXPECT_TRUE(numbers().empty());
    meter(2, 3, 0, 4.0, 0.5999, 5'000'000);
    w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].number, 7);
    EXPECT_EQ(w[0].values, std::vector<double>{1'000'000.0});
}

TEST_F(Limits, MetersWithoutUpperLimits) {
    // Universal venturi tube: no maximum size or Reynolds number.
    meter(4, 1, 1, 200.0, 0.5, 1e12);
    EXPECT_TRUE(numbers().empty());
    // Integral orifice: minimum Reynolds number 15000 x bore.
    meter(1, 4, 2, 1.0, 0.5, 100.0);
    calc_record.bore = 0.5;
    const std::vector<Seen> w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].values, std::vector<double>{7'500.0});
    EXPECT_EQ(w[0].kind, "pipe");
    // Conic orifice and entered coefficients: nothing.
    meter(1, 7, 1, 0.1, 0.99, 0.0);
    EXPECT_TRUE(numbers().empty());
    meter(6, 1, 1, 0.1, 0.99, 0.0);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(Limits, QuadrantMaximumPipeIsOneNumber) {
    meter(1, 6, 1, quadrant_max_pipe_id + 0.01, 0.5, 1e4);
    const std::vector<Seen> w = warnings();
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0].number, 3);
    EXPECT_EQ(w[0].values, std::vector<double>{quadrant_max_pipe_id});
    EXPECT_EQ(quadrant_max_pipe_id, 14.0);
    meter(1, 6, 1, quadrant_max_pipe_id, 0.5, 1e4);
    for (int n : numbers()) EXPECT_NE(n, 3);
}

TEST_F(Limits, DrainHoleAndRatio) {
    meter(6, 1, 1, 4.0, 0.5, 1e5);
    calc_record.f_drain = 1.02;
    EXPECT_TRUE(numbers().empty());
    calc_record.f_drain = 1.0201;
    EXPECT_EQ(numbers(), std::vector<int>{13});
    calc_record.f_drain = 1.001;
    calc_record.bore = 0.9;
    EXPECT_EQ(numbers(), std::vector<int>{19});
    calc_record.f_drain = 1.03;
    EXPECT_EQ(numbers(), (std::vector<int>{13, 19}));

    // dP/P over 1 (in. wc per psia) warns only for gases.
    calc_record.f_drain = 1.0;
    calc_record.bore = 2.0;
    calc_record.dp_max = 150.0;
    EXPECT_TRUE(numbers().empty());
    calc_record.flow_equation = eq_gas_vol_pvt_base;
    EXPECT_EQ(numbers(), std::vector<int>{1});
    calc_record.dp_max = 100.0;
    EXPECT_TRUE(numbers().empty());
}

// ISO 5167-2:2003 (5.3.1): d >= 12.5 mm, 50 mm <= D <= 1000 mm, 0.1 <= beta
// <= 0.75; ReD >= 5000 and, above beta 0.56, ReD >= 16000 beta^2 (corner and
// D and D/2 taps); ReD >= 5000 and ReD >= 170 beta^2 D, D in mm (flange taps).
// The limits are the standard's millimetres, shown in inches here.
TEST_F(Limits, Iso5167Plates) {
    struct Case {
        const char* what;
        int tap;
        double pipe_id, beta, re;
        std::vector<Seen> expected;
    } cases[] = {
        // 1.5 in = 38.1 mm: WARNING #2 at 50 mm; beta 0.78 above 0.75, the low end 12.5 mm / 38.1 mm;
        // flange taps need max(5000, 170 x 0.78^2 x 38.1 = 3940.6).
        {"small pipe, flange", 1, 1.5, 0.78, 4'000,
         {{2, {50.0 / 25.4}, ""}, {4, {12.5 / 38.1, 0.75}, ""}, {6, {5'000.0}, "pipe"}}},
        // 1016 mm: WARNING #3 at 1000 mm; no upper Reynolds number.
        {"large pipe", 2, 40.0, 0.5, 2e8, {{3, {1000.0 / 25.4}, ""}}},
        // Corner taps above beta 0.56: 16000 x 0.7^2 = 7840.
        {"corner, beta 0.7", 2, 4.026, 0.7, 7'000, {{6, {7'840.0}, "pipe"}}},
        {"corner, beta 0.7 at the limit", 2, 4.026, 0.7, 7'840.0000001, {}},
        {"D and D/2, beta 0.56", 3, 4.026, 0.56, 5'000, {}},
        {"D and D/2, beta 0.56 below 5000", 3, 4.026, 0.56, 4'999, {{6, {5'000.0}, "pipe"}}},
        // Flange taps in 304.8 mm: 170 x 0.49 x 304.8 = 25389.84.
        {"flange, 12 in", 1, 12.0, 0.7, 20'000, {{6, {25'389.84}, "pipe"}}},
        // A bore of 0.2 x 2.067 in = 10.5 mm: the low end becomes 12.5 mm / 52.50 mm.
        {"bore below 12.5 mm", 2, 2.067, 0.2, 1e6, {{4, {12.5 / (2.067 * 25.4), 0.75}, ""}}},
        {"bore of 12.6 mm", 2, 2.067, 12.6 / (2.067 * 25.4), 1e6, {}},
        // Every limit met exactly: 50 mm, beta 0.1 with a 20 mm bore in a 200 mm pipe, beta 0.75.
        {"50 mm pipe, beta 0.75", 3, 50.0 / 25.4, 0.75, 16000.0 * 0.5625, {}},
        {"beta 0.1", 2, 200.0 / 25.4, 0.1, 5'000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        meter(1, 1, c.tap, c.pipe_id, c.beta, c.re);
        calc_record.standard = standard_iso_5167_2003;
        calc_record.bore = c.pipe_id * c.beta;
        const std::vector<Seen> w = warnings();
        ASSERT_EQ(w.size(), c.expected.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].number, c.expected[i].number);
            ASSERT_EQ(w[i].values.size(), c.expected[i].values.size());
            for (std::size_t v = 0; v < w[i].values.size(); ++v) {
                EXPECT_NEAR(w[i].values[v], c.expected[i].values[v], 1e-9 * c.expected[i].values[v]);
            }
            if (!c.expected[i].kind.empty()) {
                EXPECT_EQ(w[i].kind, c.expected[i].kind);
            }
        }
    }
    // Code 4 on pipe taps (no ISO equation) keeps the concentric pipe-tap limits,
    // and the integral orifice keeps its own.
    meter(1, 1, 4, 1.9, 0.5, 1.0);
    EXPECT_EQ(numbers(), std::vector<int>{2});
    meter(1, 4, 2, 1.0, 0.5, 100.0);
    calc_record.bore = 0.5;
    const std::vector<Seen> ifoa = warnings();
    ASSERT_EQ(ifoa.size(), 1u);
    EXPECT_EQ(ifoa[0].values, std::vector<double>{7'500.0});
}

TEST_F(Limits, CriticalDrop) {
    calc_record.calc_type = calc_crit_bore;
    calc_record.flow_equation = eq_gas_vol_pvt_base;
    calc_record.dp_max = 1e6;   // the dP/P check belongs to the other calculations

    meter(9, 1, 1, 4.0, 0.5, 200'000);
    std::vector<Seen> w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].number, 12);
    EXPECT_EQ(w[0].values, std::vector<double>{0.50});

    meter(7, 1, 1, 4.0, 0.2, 5'000);
    w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].number, 6);
    EXPECT_EQ(w[0].values, std::vector<double>{10'000.0});
    EXPECT_EQ(w[0].kind, "bore");

    meter(8, 1, 1, 4.0, 0.2, 20'000'000);
    w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].number, 7);
    EXPECT_EQ(w[0].values, std::vector<double>{10'000'000.0});
    EXPECT_EQ(w[0].kind, "bore");

    // Types 10 to 12: only the drain/vent checks, in their order.
    for (int type : {10, 11, 12}) {
        meter(type, 1, 1, 0.1, 0.99, 0.0);
        calc_record.f_drain = 1.05;
        calc_record.bore = 0.5;
        EXPECT_EQ(numbers(), (std::vector<int>{13, 19})) << type;
    }
}

}  // namespace
