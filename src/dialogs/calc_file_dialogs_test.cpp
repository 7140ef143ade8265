// Retrieving, saving and deleting calculation files through their dialogs.
#include "dialogs/calc_file_dialogs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>

#include "config/settings.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "testing/headless_fixture.h"
#include "testing/sample_tags.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int pause_key = HeadlessBackend::pause;

// A sized natural-gas tag as a file holds it.
CalcRecord gas_tag() {
    CalcRecord r = calc_record;
    load_natural_gas_orifice(r);
    r.calculated = 1;
    r.bore = 2.518;
    set_text(r.tag, "FE-101");
    set_text(r.service, "FUEL GAS TO BOILER");
    set_text(r.ds_note1, "SAVED NOTE");
    return r;
}

Bytes image_of(const CalcRecord& r) {
    const auto image = encode_calc_file(r);
    return Bytes(image.begin(), image.end());
}

class CalcFileDialogTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        set_text(calc_record.data_dir, scratch_.path().string());
        out_file_name.clear();
        last_calc_file_name.clear();
        // The tag being worked on when a command starts.
        set_text(calc_record.tag, "WORKING");
        calc_record.flow_equation = eq_liquid_mass_sg;
        last_flow_equation = eq_liquid_mass_sg;
    }
    void queue(std::initializer_list<int> codes) { keys.push_keys(codes); }
    static std::vector<int> numbers() {
        std::vector<int> n;
        for (const RaisedMessage& m : message_log()) n.push_back(m.number);
        return n;
    }
    static Bytes record_image() { return image_of(calc_record); }
    // Runs a dialog until it waits for a key after the queued ones.
    template <typename F>
    void run_until_waiting(F f) {
        keys.push_key(pause_key);
        try {
            f();
        } catch (const HeadlessKeysExhausted&) {
        }
    }
    ScratchDir scratch_;
};

TEST_F(CalcFileDialogTest, FilesOfTheWrongSizeOrWithUnusableValuesGiveError17) {
    CalcRecord bad_equation = gas_tag();
    bad_equation.flow_equation = 12;
    CalcRecord bad_number = gas_tag();
    bad_number.pipe_id = std::numeric_limits<double>::quiet_NaN();
    const Bytes good = image_of(gas_tag());
    const Bytes files[] = {
        {},
        Bytes(good.begin(), good.end() - 1),
        [&] { Bytes b = good; b.push_back(0); return b; }(),
        image_of(bad_equation),
        image_of(bad_number),
    };
    for (const Bytes& bytes : files) {
        SCOPED_TRACE(bytes.size());
        message_log_clear();
        put_file("T.cal", bytes);
        const Bytes before = record_image();
        queue({key_enter, pause_key, key_esc});  // choose, the message's wait, leave the list
        EXPECT_EQ(open_calculation_file(), 0);
        EXPECT_EQ(numbers(), std::vector<int>{17});
        EXPECT_EQ(record_image(), before);
        EXPECT_EQ(last_flow_equation, eq_liquid_mass_sg);
        EXPECT_EQ(keys.keys_left(), 0u);  // no verification window took a key
    }
}

TEST_F(CalcFileDialogTest, VerificationWindowShowsTheLoadedTagAndService) {
    // Any well-formed file: texts filling their slots, odd codes the lists allow.
    CalcRecord odd = gas_tag();
    set_text(odd.tag, "TAG-12345678");
    set_text(odd.service, "A SERVICE OF 26 CHARACTERS");
    odd.meter_type = meter_crit_10;
    odd.meter_style = 77;
    put_file("ODD.cal", image_of(odd));
    queue({key_enter});
    run_until_waiting([] { open_calculation_file(); });
    EXPECT_NE(row_text(9).find(" VERIFY FILE OPEN "), std::string::npos);
    EXPECT_EQ(row_text(11, 12, 67), "Tag:  TAG-12345678  Service:  A SERVICE OF 26 CHARACTERS");
    EXPECT_EQ(cell_attr(11, 12), settings.attr_verify);
    EXPECT_EQ(row_text(14, 30, 43), "Open this file");
}

TEST_F(CalcFileDialogTest, OpenThisFileLoadsBothBlocksAndSetsTheFlags) {
    const CalcRecord saved = gas_tag();
    put_file("GAS1.cal", image_of(saved));
    saved_flag = 1;
    calc_since_print = 1;
    queue({key_enter, 'o'});
    EXPECT_EQ(open_calculation_file(), 1);
    EXPECT_EQ(record_image(), image_of(saved));
    EXPECT_EQ(last_flow_equation, eq_gas_vol_pvt_base);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_EQ(calc_since_print, 0);
    EXPECT_EQ(fluid_since_print, 1);
    EXPECT_EQ(out_file_name, "GAS1.cal");
}

// Whichever way the retrieval ends without "Open this file", the tag that
// was being worked on comes back.
TEST_F(CalcFileDialogTest, EndingWithoutOpenPutsTheRecordBack) {
    put_file("GAS1.cal", image_of(gas_tag()));
    const std::initializer_list<int> endings[] = {
        {key_enter, 'r', key_esc},  // Retrieve another file, then leave the list
        {key_enter, 'c'},           // Cancel file retrieve
        {key_enter, key_esc},       // Esc in the verification window
        {key_esc},                  // leaving the list at once
    };
    for (const auto& ending : endings) {
        const Bytes before = record_image();
        const auto screen_before = screen_cells();
        queue(ending);
        EXPECT_EQ(open_calculation_file(), 0);
        EXPECT_EQ(record_image(), before);
        EXPECT_EQ(screen_cells(), screen_before);  // every window gave its cells back
        EXPECT_EQ(text_of(calc_record.tag), "WORKING");
        EXPECT_EQ(last_flow_equation, eq_liquid_mass_sg);
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

TEST_F(CalcFileDialogTest, SaveThenRetrieveGivesBothBlocksBackByteForByte) {
    calc_record = gas_tag();
    set_text(calc_record.data_dir, scratch_.path().string());
    const Bytes saved = record_image();
    queue({'G', 'A', 'S', '1', key_enter});
    EXPECT_EQ(save_calculation_file(), 1);
    EXPECT_EQ(saved_flag, 1);
    EXPECT_EQ(get_file("GAS1.cal"), saved);

    record_new_defaults();
    queue({key_enter, 'o'});
    ASSERT_EQ(open_calculation_file(), 1);
    EXPECT_EQ(record_image(), saved);
}

TEST_F(CalcFileDialogTest, SaveIsRefusedWithError16UntilCalculated) {
    calc_record.calculated = 0;
    EXPECT_EQ(save_calculation_file(), 0);
    EXPECT_EQ(numbers(), std::vector<int>{16});
    EXPECT_TRUE(fs::is_empty(scratch_.path()));
    EXPECT_EQ(saved_flag, 0);
}

TEST_F(CalcFileDialogTest, NamePromptStartsFromTheTagOrTheLastFileUsed) {
    calc_record = gas_tag();
    set_text(calc_record.data_dir, scratch_.path().string());
    set_text(calc_record.tag, "FT 101/A-LONG");  // a blank and a slash name no file
    queue({key_enter});
    ASSERT_EQ(save_calculation_file(), 1);
    EXPECT_TRUE(fs::exists("FT101A-L.cal"));

    set_text(calc_record.tag, "OTHER");
    queue({key_enter, 'o'});  // the file exists: overwrite
    ASSERT_EQ(save_calculation_file(), 1);
    EXPECT_FALSE(fs::exists("OTHER.cal"));
    EXPECT_EQ(text_of(reinterpret_cast<const char*>(get_file("FT101A-L.cal").data() + 2), 13), "OTHER");
}

TEST_F(CalcFileDialogTest, OverwriteQuestionKeepsTheOldFileOnCancel) {
    calc_record = gas_tag();
    set_text(calc_record.data_dir, scratch_.path().string());
    put_file("GAS1.cal", {1, 2, 3});
    queue({'G', 'A', 'S', '1', key_enter, 'a', 'c'});  // no append for calculation files
    EXPECT_EQ(save_calculation_file(), 0);
    EXPECT_EQ(get_file("GAS1.cal"), (Bytes{1, 2, 3}));
    EXPECT_EQ(saved_flag, 0);
    EXPECT_EQ(keys.keys_left(), 0u);
}

// A failed save shows the DOS ERROR of its cause and leaves the old file
// whole: a full disk (a file-size limit stands in, which stops root too) and
// a read-only directory (which does not stop root).
TEST_F(CalcFileDialogTest, FailedSaveShowsTheDosErrorAndKeepsTheOldFile) {
    calc_record = gas_tag();
    set_text(calc_record.data_dir, scratch_.path().string());
    put_file("GAS1.cal", {9, 9, 9});

    queue({'G', 'A', 'S', '1', key_enter, 'o'});
    int result;
    {
        FileSizeLimit full_disk(100);
        result = save_calculation_file();
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::dos_error);
    EXPECT_EQ(message_log()[0].number, 28);  // no space
    EXPECT_EQ(get_file("GAS1.cal"), (Bytes{9, 9, 9}));
    EXPECT_EQ(saved_flag, 0);

    if (::geteuid() == 0) return;  // permissions do not stop root
    message_log_clear();
    ASSERT_EQ(::chmod(scratch_.path().c_str(), 0555), 0);
    queue({'G', 'A', 'S', '1', key_enter, 'o'});
    EXPECT_EQ(save_calculation_file(), 0);
    ::chmod(scratch_.path().c_str(), 0755);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].number, 13);  // access denied
    EXPECT_EQ(get_file("GAS1.cal"), (Bytes{9, 9, 9}));
}

TEST_F(CalcFileDialogTest, DeleteRemovesTheFileOnlyAfterYes) {
    put_file("GAS1.cal", image_of(gas_tag()));
    queue({key_enter, key_enter});  // the box starts on No
    EXPECT_EQ(delete_calculation_file(), 0);
    EXPECT_TRUE(fs::exists("GAS1.cal"));
    queue({key_enter, key_esc});
    EXPECT_EQ(delete_calculation_file(), 0);
    EXPECT_TRUE(fs::exists("GAS1.cal"));
    queue({key_enter, key_down, key_enter});
    EXPECT_EQ(delete_calculation_file(), 1);
    EXPECT_FALSE(fs::exists("GAS1.cal"));
    EXPECT_TRUE(message_log().empty());
}

TEST_F(CalcFileDialogTest, OnlyCalculationFilesAreListed) {
    put_file("notes.txt", {1});
    put_file("UPPER.CAL", image_of(gas_tag()));
    queue({key_enter, 'o'});
    EXPECT_EQ(open_calculation_file(), 1);  // the first row is the .CAL file
    EXPECT_EQ(out_file_name, "UPPER.CAL");
}

}  // namespace
