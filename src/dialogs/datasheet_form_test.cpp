// The datasheet data form: every text of block B reachable and stored in its
// slot, the page and field keys, and the screen given back.
#include "dialogs/datasheet_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"

namespace {

// Block B of a calculation file: each text's byte position and slot size.
struct Slot {
    int pos;
    int size;
};
const std::map<std::string, Slot> block_b_texts = {
    {"SPEC/REQ#", {2, 12}},          {"REVISION 1 NO", {14, 3}},         {"REVISION 2 NO", {17, 3}},
    {"REVISION 3 NO", {20, 3}},      {"REVISION 1 BY", {23, 4}},         {"REVISION 2 BY", {27, 4}},
    {"REVISION 3 BY", {31, 4}},      {"REVISION 1 DATE", {35, 9}},       {"REVISION 2 DATE", {44, 9}},
    {"REVISION 3 DATE", {53, 9}},    {"SHT", {62, 4}},                   {"OF", {66, 4}},
    {"REV", {70, 3}},                {"DATE", {73, 10}},                 {"BY", {83, 4}},
    {"CHK", {87, 4}},                {"P&ID/FLOWSHEET NUMBER", {91, 16}}, {"ELEMENT/THROAT MATL", {107, 31}},
    {"BODY MATL", {138, 31}},        {"PLATE THICKNESS", {169, 31}},     {"CONSTRUCTION", {200, 31}},
    {"END CONNECTION", {231, 31}},   {"MANUFACTURER", {262, 31}},        {"MODEL NUMBER", {293, 31}},
    {"TAPS QUANTITY", {324, 16}},    {"TAPS SIZE", {340, 16}},           {"TAP ORIENTATION", {356, 16}},
    {"PIPE MATERIAL", {372, 31}},    {"END CONNECT & RATING", {403, 31}}, {"UP DIMEN", {434, 16}},
    {"DOWN DIMEN", {450, 16}},       {"METER RUN BY", {466, 31}},        {"METER TYPE", {497, 31}},
    {"CHART OR SCALE RANGE", {528, 31}}, {"MULTIPLIER", {559, 31}},      {"ORIFICE FLANGES BY", {590, 31}},
    {"FLANGE RATING", {621, 11}},    {"FLANGE TYPE", {632, 11}},         {"FLANGE MAT'L", {643, 11}},
    {"STRAIGHTENING VANES", {654, 31}}, {"STUD MAT'L", {685, 16}},       {"NUT MAT'L", {701, 16}},
    {"GASKETS", {717, 31}},          {"USER LINE 1 LABEL", {748, 31}},   {"USER LINE 1 VALUE", {779, 31}},
    {"USER LINE 2 LABEL", {810, 31}}, {"USER LINE 2 VALUE", {841, 31}},  {"USER LINE 3 LABEL", {872, 31}},
    {"USER LINE 3 VALUE", {903, 31}}, {"USER LINE 4 LABEL", {934, 31}},  {"USER LINE 4 VALUE", {965, 31}},
    {"USER LINE 5 LABEL", {996, 31}}, {"USER LINE 5 VALUE", {1027, 31}}, {"NOTE 1", {1058, 64}},
    {"NOTE 2", {1122, 64}},          {"NOTE 3", {1186, 64}},             {"NOTE 4", {1250, 70}},
};

// A text that fills a slot of `size` bytes and tells the fields apart.
std::string filler(int index, int size) {
    std::string t;
    for (int i = 0; i < size - 1; ++i) t.push_back(static_cast<char>('A' + (index + i) % 26));
    return t;
}

class DatasheetForm : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record = CalcRecord{};
        record_new_defaults();
    }
    // Runs the form on the queued keys (it must end by Esc among them).
    bool run(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        return enter_datasheet_data();
    }
};

TEST_F(DatasheetForm, EveryTextIsReachableAndStoredInItsSlot) {
    const auto fields = datasheet_form_fields();
    int texts = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DatasheetField& f = fields[i];
        if (f.kind == DatasheetValue::text) {
            keys.push_text(filler(static_cast<int>(i), static_cast<int>(f.size)));
            ++texts;
        }
        keys.push_key(key_enter);
    }
    keys.push_key(key_esc);
    EXPECT_TRUE(enter_datasheet_data());
    EXPECT_EQ(texts, static_cast<int>(block_b_texts.size())) << "every text of block B has a field";

    const auto bytes = encode_block_b(calc_record);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const DatasheetField& f = fields[i];
        if (f.kind != DatasheetValue::text) continue;
        SCOPED_TRACE(std::string(f.label));
        const auto slot = block_b_texts.find(std::string(f.label));
        ASSERT_NE(slot, block_b_texts.end());
        EXPECT_EQ(static_cast<int>(f.size), slot->second.size);
        const std::string stored(reinterpret_cast<const char*>(bytes.data()) + slot->second.pos,
                                 static_cast<std::size_t>(slot->second.size));
        EXPECT_EQ(stored, filler(static_cast<int>(i), slot->second.size) + '\0');
    }
}

TEST_F(DatasheetForm, PagesFieldsAndNumbers) {
    CalcRecord& r = calc_record;
    // PgDn: the first field of page 2; PgUp from page 1 wraps to the notes;
    // Up from the first field goes to the last (note 4).
    EXPECT_TRUE(run({key_pgdn, 'P', key_pgup, key_pgup, 'N', key_pgdn, key_up, '4', key_esc}));
    EXPECT_STREQ(r.ds_pid, "P");
    EXPECT_STREQ(r.ds_note1, "N");
    EXPECT_STREQ(r.ds_note4, "4");
    EXPECT_STREQ(r.ds_spec_req, "");

    // MAX PRESS in psig and MAX TEMP in deg F, stored absolute.
    r = CalcRecord{};
    record_new_defaults();
    EXPECT_TRUE(run({key_pgdn, key_down, '6', '0', '0', key_enter, '1', '0', '0', key_enter, key_esc}));
    EXPECT_DOUBLE_EQ(r.ds_max_press, 600.0 + r.atm_pressure);
    EXPECT_NEAR(r.ds_max_temp, 559.67, 1e-9);
}

TEST_F(DatasheetForm, EscKeepsWhatWasTypedAndNothingTypedIsNoChange) {
    const auto before = screen_cells();
    EXPECT_FALSE(run({key_down, key_f1, 'x', key_pgdn, key_esc}));  // F1's help takes the 'x'
    EXPECT_EQ(screen_cells(), before);
    EXPECT_TRUE(run({'S', 'P', 'E', 'C', key_esc}));
    EXPECT_STREQ(calc_record.ds_spec_req, "SPEC");
    EXPECT_EQ(calc_record.ds_reserved, 1) << "the reserved word is no text of the form";
    EXPECT_EQ(screen_cells(), before);
}

}  // namespace
