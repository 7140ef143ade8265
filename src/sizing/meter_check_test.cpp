// The meter check after a new flow equation: a meter the calculation cannot
// use is replaced and the warning says so.
#include "sizing/meter_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "record/calculation_record.h"
#include "testing/engine_fixture.h"

namespace {

using MeterCheck = EngineTest;

std::vector<int> warnings_in(const CalcMessages& messages) {
    std::vector<int> n;
    for (const auto& m : messages)
        if (m.family == MessageFamily::warning) n.push_back(m.number);
    return n;
}

TEST_F(MeterCheck, AfterAFlowEquationChoice) {
    struct Case {
        int calc_type, flow_equation, meter_type, standard;
        int result, warning;
        int meter_after, style_after, taps_after, standard_after;
        double coef_after;
    };
    const Case cases[] = {
        // critical drop of a gas with an ordinary meter: square-edged plate
        {3, 0, 2, 1, 1, 9, 9, 1, 0, 1, 0.5},
        {4, 5, 6, 1, 1, 9, 9, 1, 0, 1, 0.5},
        // critical drop of a liquid with an orifice or a gas-only meter: thin plate
        {3, 6, 1, 1, 1, 9, 11, 1, 0, 1, 0.6},
        {4, 11, 8, 1, 1, 9, 11, 1, 0, 1, 0.6},
        {3, 9, 10, 1, 1, 9, 11, 1, 0, 1, 0.6},
        // meters the critical drop can use
        {3, 6, 3, 1, 0, 0, 3, 2, 2, 1, 0.5},
        {3, 7, 12, 1, 0, 0, 12, 2, 2, 1, 0.5},
        {4, 0, 9, 1, 0, 0, 9, 2, 2, 1, 0.5},
        // ordinary calculation with a critical-drop meter: concentric, flange taps
        {0, 0, 8, 1, 1, 10, 1, 1, 1, 1, 0.5},
        {2, 6, 12, 1, 1, 10, 1, 1, 1, 1, 0.5},
        // a standard code no list offers
        {1, 0, 1, 5, 0, 0, 1, 2, 2, 1, 0.5},
        {3, 6, 11, 5, 0, 0, 11, 2, 2, 5, 0.5},
    };
    for (const Case& c : cases) {
        record_new_defaults();
        calc_record.calc_type = static_cast<int16_t>(c.calc_type);
        calc_record.flow_equation = static_cast<int16_t>(c.flow_equation);
        calc_record.meter_type = static_cast<int16_t>(c.meter_type);
        calc_record.meter_style = 2;
        calc_record.tap_style = 2;
        calc_record.standard = static_cast<int16_t>(c.standard);
        calc_record.disch_coef = 0.5;
        SCOPED_TRACE(testing::Message() << "calc " << c.calc_type << " eq " << c.flow_equation << " meter "
                                        << c.meter_type);
        const CalcMessages raised = check_meter_for_method(calc_record);
        EXPECT_EQ(raised.empty() ? 0 : 1, c.result);
        EXPECT_EQ(warnings_in(raised), c.warning ? std::vector<int>{c.warning} : std::vector<int>{});
        EXPECT_EQ(calc_record.meter_type, c.meter_after);
        EXPECT_EQ(calc_record.meter_style, c.style_after);
        EXPECT_EQ(calc_record.tap_style, c.taps_after);
        EXPECT_EQ(calc_record.standard, c.standard_after);
        EXPECT_DOUBLE_EQ(calc_record.disch_coef, c.coef_after);
    }
}

// The standard is settled once, for the ordinary calculations only; the
// fLuid pull-down redraws the main screen when it was.
TEST_F(MeterCheck, StandardNoListOffersBecomesStolzOnce) {
    calc_record.standard = 5;
    calc_record.calc_type = calc_crit_bore;
    EXPECT_FALSE(settle_standard(calc_record));
    calc_record.calc_type = calc_dp;
    EXPECT_TRUE(settle_standard(calc_record));
    EXPECT_EQ(calc_record.standard, standard_stolz);
    EXPECT_FALSE(settle_standard(calc_record));
}

}  // namespace

namespace {

// An ISO 5167-3/-4 code stays only on a meter and style it has a form for.
TEST_F(MeterCheck, AnIsoCodeWithoutAFormBecomesStolz) {
    struct Case {
        int16_t meter_type, meter_style, standard;
        bool settled;
    } cases[] = {
        {meter_nozzle, 1, standard_iso_5167_3_2003, false},   // the ISO long radius nozzle
        {meter_nozzle, 2, standard_iso_5167_3_2003, true},    // the throat-tap nozzle has no ISO form
        {meter_venturi, 2, standard_iso_5167_4_2003, false},  // "as cast"
        {meter_nozzle, 3, standard_iso_5167_4_2003, true},    // a venturi tube's code on a nozzle
        {meter_orifice, 1, standard_iso_5167_3_2003, true},
        {meter_orifice, 1, standard_iso_5167_2003, false},
    };
    for (const Case& c : cases) {
        calc_record.calc_type = calc_bore;
        calc_record.meter_type = c.meter_type;
        calc_record.meter_style = c.meter_style;
        calc_record.tap_style = 1;
        calc_record.standard = c.standard;
        EXPECT_EQ(settle_standard(calc_record), c.settled) << c.meter_type << "/" << c.meter_style;
        EXPECT_EQ(calc_record.standard, c.settled ? int16_t{standard_stolz} : c.standard);
    }
}

}  // namespace
