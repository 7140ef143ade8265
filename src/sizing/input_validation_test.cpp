// The input check returns what it found and draws nothing: the sizing
// driver shows the message and the highlights.
#include "sizing/input_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "record/calculation_record.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"

namespace {

using InputValidation = HeadlessTest;

// Each case spoils one complete record and compares the whole result. The NaN case holds because
// the check asks for !(disch_coef > 0.0), which a comparison with 0 would let through.
TEST_F(InputValidation, ReturnsTheErrorAndTheFieldsAtFaultWithoutShowingThem) {
    using F = InputField;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the setup lambdas capture nothing.
        void (*setup)(CalcRecord&);
        // For 37, with a flowing pressure of 514.7, dp_max one inch of water above its equivalent
        // leaves 514.7 - dp_max / 27.72979 at about -0.036, just below 0.
        int error;
        // Compared as a vector, so order and repeats count: sizing inputs come first, then fluid
        // inputs, pipe_id and disch_coef.
        std::vector<InputField> fields;
    } cases[] = {
        {"complete", [](CalcRecord&) {}, 0, {}},
        {"Mw and Tf missing", [](CalcRecord& r) { r.mw_or_vapor = 0.0; r.flow_temp = 0.0; }, 3,
         {F::mw_or_vapor, F::flow_temp}},
        {"maximum flow below normal", [](CalcRecord& r) { r.flow_norm = 6.0e5; }, 5, {F::flow_max, F::flow_norm}},
        {"no pipe", [](CalcRecord& r) { r.pipe_id = 0.0; }, 3, {F::pipe_id}},
        {"entered coefficient 0", [](CalcRecord& r) { r.meter_type = 10; r.disch_coef = 0.0; }, 3, {F::disch_coef}},
        {"entered coefficient not a number",
         [](CalcRecord& r) { r.meter_type = 6; r.disch_coef = std::nan(""); }, 3, {F::disch_coef}},
        {"entered coefficient", [](CalcRecord& r) { r.meter_type = 6; r.disch_coef = 0.61; }, 0, {}},
        {"computed coefficient not checked", [](CalcRecord& r) { r.disch_coef = 0.0; }, 0, {}},
        {"differential above the flowing pressure", [](CalcRecord& r) { r.dp_max = 514.7 * 27.72979 + 1.0; }, 37,
         {}},
    };
    for (const Case& c : cases) {
        // Reloaded on every pass, so a value zeroed by one case cannot fail the next.
        record_new_defaults();
        load_natural_gas_orifice(calc_record);
        c.setup(calc_record);
        // Both snapshots follow setup, which itself changes the record; only changes made by
        // validate_inputs can then show up.
        const auto screen = screen_cells();
        const auto record = encode_block_a(calc_record);
        const InputCheck check = validate_inputs(calc_record);
        EXPECT_EQ(check.error, c.error) << c.what;
        EXPECT_EQ(check.passed(), c.error == 0) << c.what;
        EXPECT_EQ(check.fields, c.fields) << c.what;
        EXPECT_EQ(screen_cells(), screen) << c.what;
        EXPECT_EQ(encode_block_a(calc_record), record) << c.what;
    }
    EXPECT_EQ(messages_raised(), 0u);
}

}  // namespace
