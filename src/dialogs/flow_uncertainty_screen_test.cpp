// The FLOW UNCERTAINTY screen.
#include "dialogs/flow_uncertainty_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "messages/messages.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace {

class FlowUncertaintyScreenTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();  // no quorvel.opt in the scratch directory: the default inputs
        // The sample calculated ISO 5167-2 plate (beta 0.6, 6.065 in., ReD 1e5
        // at Qn = 0.8 Qm, dPn 64 and dPm 100 in. wc, gas at 100 psia, k 1.4).
        CalcRecord& r = calc_record;
        set_text(r.tag, "FE-101");
        r.calculated = 1;
        load_iso_plate_results(r);
    }
    // The screen as it stands while it waits for its key.
    void show_waiting(std::initializer_list<int> typed = {}) {
        for (int k : typed) keys.push_key(k);
        EXPECT_THROW(show_flow_uncertainty(), HeadlessKeysExhausted);
    }
    static bool shown(const std::string& text) {
        for (int row = 1; row <= screen_rows; ++row)
            if (row_text(row).find(text) != std::string::npos) return true;
        return false;
    }
    ScratchDir scratch_;
};

// The budget by hand (normal flow): U_C 0.5 %, u 0.25; dp / p1 = 64 / 27.73 /
// 100 = 0.0230797, U_eps = 3.5 x 0.0230797 / 1.4 = 0.0576992 %, u 0.0288496;
// s_d u_d = 2.2977941 x 0.05 = 0.1148897; s_D u_D = 0.2977941 x 0.2 = 0.0595588;
// dp 0.25 % of the 100 in. span is 0.390625 % at 64 in., x 0.5 = 0.1953125;
// rho1 0.05.  Sum of squares 0.1207262, u(qm) 0.3474567, U(qm) 0.6949134.
// Maximum flow: U_eps 0.0901551 %, dp 0.25 % x 0.5 = 0.125: u(qm) 0.3152838, U(qm) 0.6305676.
TEST_F(FlowUncertaintyScreenTest, TheBudgetOfAnIsoPlateAsATable) {
    show_waiting();
    EXPECT_TRUE(shown(" FLOW UNCERTAINTY "));
    EXPECT_TRUE(shown("Tag FE-101"));
    EXPECT_TRUE(shown("ISO 5167-2:2003 ORIFICE PLATE"));
    int expanded = 0;
    for (int row = 1; row <= screen_rows; ++row)
        if (row_text(row).find("Expanded, U(qm), k = 2") != std::string::npos) expanded = row;
    ASSERT_GT(expanded, 0);
    EXPECT_EQ(row_text(expanded, 48, 53), " 0.695");
    EXPECT_EQ(row_text(expanded, 66, 71), " 0.631");
    EXPECT_EQ(row_text(expanded - 1, 48, 53), " 0.347");
    EXPECT_EQ(row_text(expanded - 1, 66, 71), " 0.315");
    EXPECT_TRUE(shown("Differential, dP"));
    EXPECT_TRUE(shown(" 0.391   0.195"));  // u and s x u of the differential at the normal flow
}

TEST_F(FlowUncertaintyScreenTest, F1ShowsTheHelpAndAnyOtherKeyGivesTheScreenBack) {
    show_waiting({key_f1});
    EXPECT_TRUE(shown("FLOW UNCERTAINTY HELP"));
    SetUp();
    const auto before = screen_cells();
    keys.push_key(key_f1);
    keys.push_key(key_esc);
    keys.push_key(key_enter);
    show_flow_uncertainty();
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(FlowUncertaintyScreenTest, WithoutIsoFiguresTheScreenSaysSo) {
    calc_record.standard = standard_stolz;
    show_waiting();
    EXPECT_TRUE(shown("state no uncertainty for the"));
    EXPECT_FALSE(shown("Expanded"));
    SetUp();
    calc_record.beta = 0.8;  // beyond the plate's 0.75
    show_waiting();
    EXPECT_TRUE(shown("The standard states no uncertainty"));
    EXPECT_FALSE(shown("Expanded"));
}

TEST_F(FlowUncertaintyScreenTest, ATagNotCalculatedGetsError43) {
    calc_record.calculated = 0;
    keys.push_key(key_enter);
    show_flow_uncertainty();
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::error);
    EXPECT_EQ(message_log()[0].number, 43);
}

}  // namespace
