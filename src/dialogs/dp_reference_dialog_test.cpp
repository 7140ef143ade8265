// The d/p reference temperature dialog.
#include "dialogs/dp_reference_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/settings.h"
#include "config/units.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "testing/headless_fixture.h"

namespace {

class DpReferenceDialogTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record.calculated = 1;
        saved_flag = 1;
    }
    void run(std::vector<int> codes) {
        for (int k : codes) keys.push_key(k);
        dp_ref_temp_dialog();
    }
};

TEST_F(DpReferenceDialogTest, ChoicesSetTheTemperatureAndTheFactor) {
    struct Case {
        std::vector<int> keys;
        double rankine;
    };
    const Case cases[] = {
        {{'b'}, 519.67},
        {{'c'}, 491.67},
        {{key_down, key_enter}, 519.67},
        {{'a'}, 527.67},
        {{'d', '6', '0', key_enter}, 519.67},  // deg F in the ENGLISH system
    };
    for (const Case& c : cases) {
        SetUp();
        calc_record.dp_ref_temp = 500.0;
        run(c.keys);
        EXPECT_EQ(calc_record.dp_ref_temp, c.rankine);
        const double factor = calc_record.dp_ref_factor;
        update_dp_ref_factor();
        EXPECT_EQ(calc_record.dp_ref_factor, factor);  // recomputed for the new temperature
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
    }
    EXPECT_GT(calc_record.dp_ref_factor, 1.0);  // water at 60 deg F is denser than at 68
}

TEST_F(DpReferenceDialogTest, CancelEscAndEscInTheFieldChangeNothing) {
    const std::vector<int> cancels[] = {{'e'}, {key_esc}, {'d', '5', key_esc}};
    for (const auto& keys_typed : cancels) {
        SetUp();
        calc_record.dp_ref_temp = 519.67;
        calc_record.dp_ref_factor = 1.25;
        run(keys_typed);
        EXPECT_EQ(calc_record.dp_ref_temp, 519.67);
        EXPECT_EQ(calc_record.dp_ref_factor, 1.25);
        EXPECT_EQ(calc_record.calculated, 1);
        EXPECT_EQ(saved_flag, 1);
    }
}

// Enter on the untouched field keeps the temperature: 60 deg F is shown as
// 15.6 deg C, which read back would be 519.75 deg R.
TEST_F(DpReferenceDialogTest, EnterOnTheShownTemperatureKeepsIt) {
    settings.temp_metric[current_unit_system()] = 1;
    calc_record.dp_ref_temp = 519.67;
    run({'d', key_enter});
    EXPECT_EQ(calc_record.dp_ref_temp, 519.67);
}

TEST_F(DpReferenceDialogTest, EnteredCelsiusIsExactlyTheStandardTemperature) {
    // 1.8 x 20 + 32 + 459.67 is 527.6700000000001 in doubles; the stored value
    // must compare equal to choice A.
    ASSERT_NE(1.8 * 20.0 + 32.0 + 459.67, 527.67);
    settings.temp_metric[current_unit_system()] = 1;
    run({'d', '2', '0', key_enter});
    EXPECT_EQ(calc_record.dp_ref_temp, 527.67);
    // The field takes one decimal, so two decimals of Rankine lose nothing.
    EXPECT_EQ(dp_ref_from_normal_scale(15.6, true), 519.75);
    EXPECT_EQ(dp_ref_from_normal_scale(99.9, true), 671.49);
    EXPECT_EQ(dp_ref_from_normal_scale(0.0, true), 491.67);
    EXPECT_EQ(dp_ref_from_normal_scale(68.0, false), 527.67);
}

}  // namespace
