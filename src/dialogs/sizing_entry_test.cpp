#include "dialogs/sizing_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

constexpr int enter = key_enter;

class SizingEntryTest : public HeadlessTest {
protected:
    // The five values differ, so a wrong field being written shows up; both flags start at 1 so
    // that the tests can see them cleared.
    void SetUp() override {
        HeadlessTest::SetUp();
        CalcRecord& r = calc_record;
        r.flow_max = 1.0;
        r.flow_norm = 2.0;
        r.dp_max = 3.0;
        r.dp_norm = 4.0;
        r.bore = 5.0;
        r.calculated = 1;
        saved_flag = 1;
    }
};

// The values stand in the same order as the array built in the test; fields an entry leaves alone
// expect their SetUp numbers, 1 to 5.
struct Entry {
    const char* what;
    int calc_type;
    std::vector<int> keys;
    // flow_max, flow_norm, dp_max, dp_norm, bore afterwards
    double values[5];
};

// An empty part gives a lone Enter, which passes over a field without typing.
std::vector<int> typed(std::initializer_list<std::string_view> parts) {
    // Each part is typed and ended with Enter.
    std::vector<int> k;
    for (std::string_view p : parts) {
        for (unsigned char c : p) k.push_back(c);
        k.push_back(enter);
    }
    return k;
}

// For types 3 and 4 the second index holds no field, so the last key acts again there: Up returns
// to the only field and Enter ends the entry. In the case with Tab, that key moves nothing, so the
// bore is edited again and 8 replaces 9.
const Entry entries[] = {
    {"bore: max flow, normal flow, max dP", 0, typed({"10", "20", "30"}), {10, 20, 30, 4, 5}},
    {"flow: bore, max dP, normal dP", 1, typed({"10", "20", "30"}), {1, 2, 20, 30, 10}},
    {"dP: max flow, normal flow, bore", 2, typed({"10", "20", "30"}), {10, 20, 3, 4, 30}},
    {"critical bore: the max flow alone", 3, typed({"10"}), {10, 2, 3, 4, 5}},
    {"critical flow: the bore alone", 4, typed({"10"}), {1, 2, 3, 4, 10}},
    {"flow: Up on the bore goes to normal dP", 1, {key_up, '9', enter}, {1, 2, 3, 9, 5}},
    {"flow: Down on normal dP goes to the bore", 1, {key_up, key_down, '9', key_tab, '8', enter, enter, enter},
     {1, 2, 3, 4, 8}},
    {"bore: Up from max dP back to normal flow", 0, {enter, enter, key_up, '7', enter, enter}, {1, 7, 3, 4, 5}},
    {"critical bore: Up and Down stay on the field", 3, {key_up, key_down, '6', enter}, {6, 2, 3, 4, 5}},
    {"Esc ends the entry and keeps the field's value", 2, {'6', key_esc}, {1, 2, 3, 4, 5}},
    {"typing 0 and Enter stores 0", 4, {'0', enter}, {1, 2, 3, 4, 0}},
    {"F1 shows help, then the same field", 3, {key_f1, 'x', '4', enter}, {4, 2, 3, 4, 5}},
};

TEST_F(SizingEntryTest, FieldsInTheOrderOfTheCalculation) {
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        // Run again for each entry, because the previous one has changed the record and cleared
        // the flags.
        SetUp();
        calc_record.calc_type = static_cast<int16_t>(e.calc_type);
        keys.clear_keys();
        for (int k : e.keys) keys.push_key(k);
        EXPECT_NO_THROW(enter_sizing_data());
        // Too few keys would throw above; keys left over mean the entry ended too early.
        EXPECT_EQ(keys.keys_left(), 0u);
        const CalcRecord& r = calc_record;
        const double got[5] = {r.flow_max, r.flow_norm, r.dp_max, r.dp_norm, r.bore};
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(got[i], e.values[i]) << "value " << i;
        EXPECT_EQ(r.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
    }
}

TEST_F(SizingEntryTest, HelpHintOnRow25WhileEditing) {
    keys.push_text("12");  // the keys run out inside the first field
    // The exception skips the final clearing of row 25, so the hint is still there to check.
    EXPECT_THROW(enter_sizing_data(), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(25, 1, 20), "<Press F1 for help> ");
    EXPECT_EQ(cell_attr(25, 1), settings.attr_menu);
    EXPECT_EQ(row_text(16, 10, 20), "12         ");
    EXPECT_EQ(cell_attr(16, 10), reverse_attr(settings.attr_field));
}

TEST_F(SizingEntryTest, LeavingWithoutTypingStillMarksTheRecordChangedAndRemovesTheHint) {
    keys.push_key(key_esc);
    enter_sizing_data();
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_DOUBLE_EQ(calc_record.flow_max, 1.0);
    // The hint has 19 characters but 20 cells are refilled, hence the check on column 20.
    EXPECT_EQ(row_text(25, 1, 20), std::string(20, '\xB0'));
    EXPECT_EQ(cell_attr(25, 20), settings.attr_screen);
}

TEST_F(SizingEntryTest, ValuesAreEnteredInTheCurrentUnits) {
    settings.unit_system = 1;                        // S.I.
    calc_record.flow_equation = eq_liq_vol_sg_flow;  // flows in m3/h for US gallons per minute
    keys.push_text("227.12471");
    keys.push_keys({enter, key_esc});
    enter_sizing_data();
    EXPECT_NEAR(calc_record.flow_max, 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(calc_record.flow_norm, 2.0);

    // Two lone Enters pass the flow fields to reach the maximum dP.
    for (int k : typed({"", "", "2540"})) keys.push_key(k);
    enter_sizing_data();
    EXPECT_DOUBLE_EQ(calc_record.dp_max, 100.0);  // 2540 mm WC = 100 in. of water

    calc_record.calc_type = calc_crit_flow;
    for (int k : typed({"25.4"})) keys.push_key(k);
    enter_sizing_data();
    EXPECT_DOUBLE_EQ(calc_record.bore, 1.0);
}

}  // namespace
