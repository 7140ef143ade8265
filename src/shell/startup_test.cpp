// Start-up: the date in the record, the title screen and its pauses, and the
// screen and state start-up leaves for the main loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "shell/today.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

class StartupTest : public HeadlessTest {};

// Start-up reads and writes the configuration of the current directory, so
// that test runs in an empty directory of its own.
class StartupInEmptyDirTest : public HeadlessTest {
protected:
    ScratchDir scratch_;
};

TEST_F(StartupTest, DateTextIsMonthDayYear) {
    struct Case {
        int day, month, year;
        const char* text;
    };
    const Case cases[] = {
        {2, 12, 2026, "Dec  2, 2026"},
        {31, 1, 1999, "Jan 31, 1999"},
        {29, 2, 2000, "Feb 29, 2000"},
    };
    for (const Case& c : cases) {
        set_record_date(c.day, c.month, c.year);
        EXPECT_EQ(text_of(calc_record.date_text), c.text);
        EXPECT_EQ(text_of(calc_record.calc_date), c.text);
        EXPECT_EQ(calc_record.today.day, c.day);
        EXPECT_EQ(calc_record.today.month, c.month);
        EXPECT_EQ(calc_record.today.year, c.year);
    }
}

// 9 characters of " Velkarn ", each followed by a 25 ms pause, then 4000 ms.
constexpr uint64_t full_title_ms = 9 * 25 + 4000;

TEST_F(StartupTest, TitleScreenTypesTheMakerWithClicksAndWaits) {
    show_title_screen();
    EXPECT_EQ(keys.now_ms(), full_title_ms);
    ASSERT_EQ(keys.tones().size(), 9u);
    for (const auto& t : keys.tones()) EXPECT_EQ(t, std::make_pair(800, 0));
    // The box is closed again: the background pattern runs on unbroken.
    const std::string pattern = "Quorvel 1.0 ";
    for (int row : {7, 9, 11, 19}) {
        std::string expected;
        for (int i = 0; i < screen_cols; ++i)
            expected += pattern[static_cast<std::size_t>(((row - 1) * screen_cols + i) % 12)];
        EXPECT_EQ(row_text(row), expected) << "row " << row;
    }
}

TEST_F(StartupTest, AKeyEndsOnlyThePauseItFallsInAndIsConsumed) {
    // Two typing pauses pass, the key ends the third one.
    keys.push_keys({HeadlessBackend::pause, HeadlessBackend::pause, 'q'});
    show_title_screen();
    EXPECT_EQ(keys.now_ms(), full_title_ms - 25);
    EXPECT_EQ(keys.keys_left(), 0u);
    EXPECT_EQ(keys.tones().size(), 9u);

    // A key in the long pause ends it at once.
    keys.clear_tones();
    const uint64_t start = keys.now_ms();
    for (int i = 0; i < 9; ++i) keys.push_key(HeadlessBackend::pause);
    keys.push_key(key_enter);
    show_title_screen();
    EXPECT_EQ(keys.now_ms() - start, 9u * 25u);
    EXPECT_EQ(keys.keys_left(), 0u);
}

TEST_F(StartupInEmptyDirTest, StartupLeavesTheMainScreenWithTheIdleMenuBar) {
    running = 0;
    startup();
    EXPECT_EQ(running, 1);
    EXPECT_EQ(row_text(1), std::string(menu_bar_text) + " ");
    EXPECT_EQ(cell_attr(1, 80), settings.attr_menu);
    EXPECT_EQ(menu_bar.count, 10);
    EXPECT_EQ(menu_bar.open, 0);
    EXPECT_NE(row_text(2).find("Quorvel Version 1.14"), std::string::npos);
    EXPECT_EQ(row_text(4, 9, 20), " Fluid Data ");
    EXPECT_EQ(video.cursor_begin, 63);  // hidden
    EXPECT_EQ(text_of(calc_record.list_separator), ",");
    EXPECT_EQ(std::string(text_of(calc_record.date_text)).size(), 12u);
    EXPECT_EQ(text_of(calc_record.calc_date), text_of(calc_record.date_text));
    EXPECT_EQ(text_of(calc_record.schedule), "STD");  // the new-record defaults
    EXPECT_DOUBLE_EQ(calc_record.pipe_id, 2.067);      // 2 in. STD from the pipe table
    // The first start wrote the default configuration here.
    EXPECT_TRUE(std::filesystem::exists(scratch_.path() / "quorvel.ini"));
    EXPECT_EQ(text_of(calc_record.data_dir), std::filesystem::current_path().string());
}

}  // namespace
