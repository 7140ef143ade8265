// The main loop with queued keys: the menu bar, the pull-downs and the exit
// confirmation, run through the real dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "shell/file_commands.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "testing/headless_fixture.h"

namespace {

class MainLoopTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        restart();
    }

    // The main screen with the idle menu bar, as after start-up.
    void restart() {
        keys.clear_keys();
        for (auto& c : video.cells) c = 0x0720;
        running = 1;
        create_menu_bar();
        draw_main_frame();
        message_log_clear();
    }

    // Runs the main loop on the queued keys.  True when the loop ended by
    // itself, false when it waited for a key after the last one (the state
    // at that moment stays on the screen; a dialog it was in is abandoned,
    // so only a wait at the idle menu bar may be resumed).
    bool run(std::initializer_list<int> codes) {
        keys.push_keys(codes);
        try {
            run_main_loop();
            return true;
        } catch (const HeadlessKeysExhausted&) {
            return false;
        }
    }

    static bool row_has(int row, const std::string& text) { return row_text(row).find(text) != std::string::npos; }
};

// Rows 2-25: everything below the menu bar.
std::vector<uint16_t> below_bar() {
    auto cells = screen_cells();
    return std::vector<uint16_t>(cells.begin() + screen_cols, cells.end());
}

TEST_F(MainLoopTest, EscInAPulldownReturnsToTheIdleBarAndRestoresTheScreen) {
    const auto before = below_bar();
    EXPECT_FALSE(run({'f'}));
    EXPECT_TRUE(row_has(3, "Project menu"));
    EXPECT_EQ(menu_bar.open, 1);

    restart();
    EXPECT_FALSE(run({'f', key_esc}));
    EXPECT_EQ(menu_bar.open, 0);
    EXPECT_EQ(menu_bar.selected, 0);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(below_bar(), before);
}

TEST_F(MainLoopTest, EachHotLetterOpensItsOwnPulldown) {
    struct Case {
        int key;
        int selected;
        const char* first_item;
        const char* last_item;
    };
    const Case cases[] = {
        {'F', 0, "Project menu", "eXit to dos"},
        {'T', 1, "Enter tag data", "Enter tag data"},
        {'L', 2, "Input fluid properties", "liQuid - mass flow"},
        {'S', 3, "Input sizing data", "crit Drop flow calc"},
        {'A', 4, "Manometer", "Quality"},
        {'M', 5, "Meter type", "pipe maTl"},
        {'C', 6, "Calculate", "Calculate"},
        {'B', 7, "press tap Location", "Atmopheric pressure"},
        {'U', 8, "Scr colors", "File path"},
        {'H', 9, "Fluid data", "aBout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_item);
        restart();
        EXPECT_FALSE(run({c.key}));
        EXPECT_EQ(menu_bar.selected, c.selected);
        EXPECT_EQ(menu_bar.open, 1);
        EXPECT_TRUE(row_has(3, c.first_item));
        int last_row = 3;
        while (last_row < screen_rows && !row_has(last_row, c.last_item)) ++last_row;
        EXPECT_TRUE(row_has(last_row, c.last_item));
    }
}

TEST_F(MainLoopTest, LeftInFileOpensHelpAndRightInHelpOpensFile) {
    EXPECT_FALSE(run({'F', key_left}));
    EXPECT_EQ(menu_bar.selected, 9);
    EXPECT_EQ(menu_bar.open, 1);
    EXPECT_TRUE(row_has(3, "Fluid data"));
    EXPECT_TRUE(row_has(7, "aBout"));

    restart();
    EXPECT_FALSE(run({'H', key_right}));
    EXPECT_EQ(menu_bar.selected, 0);
    EXPECT_EQ(menu_bar.open, 1);
    EXPECT_TRUE(row_has(3, "Project menu"));
    EXPECT_TRUE(row_has(9, "eXit to dos"));
    EXPECT_FALSE(row_has(3, "Fluid data"));
}

TEST_F(MainLoopTest, FileItemsOpenTheirPickListsAtTheirPlaces) {
    struct Case {
        int key;
        int top, left;
        const char* title;
        const char* first_item;
    };
    const Case cases[] = {
        {'P', 9, 28, "PROJECT MENU", "Open project file"},
        {'C', 11, 29, "CALCULATION MENU", "Save calculation"},
        {'D', 11, 28, "DATASHEET MENU", "Enter datasheet data"},
        {'R', 11, 28, "PRINT MENU", "print Calculation sheet"},
        {'I', 11, 27, "IMPORT/EXPORT MENU", "Import ascii project file"},
        {'X', 11, 27, "EXIT TO DOS?", "          No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        restart();
        EXPECT_FALSE(run({'F', c.key}));
        EXPECT_TRUE(row_has(c.top, c.title));
        const std::string first = c.first_item;
        EXPECT_EQ(row_text(c.top + 1, c.left + 2, c.left + 1 + static_cast<int>(first.size())), first);
    }
}

TEST_F(MainLoopTest, ExitBoxStartsOnNoSoEnterKeepsTheProgramRunning) {
    EXPECT_FALSE(run({'F', 'X'}));
    EXPECT_TRUE(row_has(11, "EXIT TO DOS?"));
    EXPECT_TRUE(row_has(12, "No"));
    EXPECT_TRUE(row_has(13, "Yes"));

    // Enter takes "No": the box closes and the File pull-down opens again.
    restart();
    EXPECT_FALSE(run({'F', 'X', key_enter}));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(menu_bar.open, 1);
    EXPECT_TRUE(row_has(3, "Project menu"));
    EXPECT_FALSE(row_has(11, "EXIT TO DOS?"));

    // Esc in the box is no choice either.
    restart();
    EXPECT_FALSE(run({'F', 'X', key_esc, key_esc}));
    EXPECT_EQ(running, 1);
    EXPECT_EQ(menu_bar.open, 0);
}

TEST_F(MainLoopTest, YesInTheExitBoxEndsTheLoopAndClearsTheScreen) {
    const std::initializer_list<int> ways[] = {{'F', 'X', 'Y'}, {'F', 'X', key_down, key_enter}};
    for (const auto& way : ways) {
        restart();
        EXPECT_TRUE(run(way));
        EXPECT_EQ(running, 0);
        for (int row = 1; row <= screen_rows; ++row) EXPECT_EQ(row_text(row), std::string(80, ' '));
        EXPECT_EQ(cell_attr(1, 1), 0x07);
        EXPECT_EQ(keys.keys_left(), 0u);
    }
}

// F10 and Alt-X, at the idle menu bar or in any pull-down, open the same
// exit box starting on "No": Enter keeps the program, Y ends it.
TEST_F(MainLoopTest, F10AndAltXOpenTheExitBox) {
    const struct {
        const char* where;
        std::vector<int> keys;
    } ways[] = {
        {"F10 at the menu bar", {key_f10}},
        {"Alt-X at the menu bar", {alt_key('x')}},
        {"F10 in the Sizing pull-down", {'S', key_f10}},
        {"Alt-X in the Help pull-down", {'H', alt_key('x')}},
        {"F10 in the fLuid pull-down", {'L', key_f10}},
    };
    // Each way with the keys of an answer after it (none: the box waits).
    auto run_way = [&](const std::vector<int>& way, std::initializer_list<int> answer) {
        restart();
        for (int k : way) keys.push_key(k);
        return run(answer);
    };
    for (const auto& way : ways) {
        EXPECT_FALSE(run_way(way.keys, {})) << way.where;
        EXPECT_TRUE(row_has(11, "EXIT TO DOS?")) << way.where;
        EXPECT_EQ(cell_attr(12, 30), reverse_attr(settings.attr_menu)) << way.where << ": the box starts on No";
        EXPECT_FALSE(run_way(way.keys, {key_enter})) << way.where;
        EXPECT_EQ(running, 1) << way.where;
        EXPECT_FALSE(row_has(11, "EXIT TO DOS?")) << way.where;
        EXPECT_TRUE(run_way(way.keys, {'Y'})) << way.where;
        EXPECT_EQ(running, 0) << way.where;
    }
}

// Leaving with a tag that is not saved and holds entries: the exit box names
// it under the question of "New calculation", still starting on "No" (Enter
// keeps the program and the tag); "Yes" leaves.  A fresh or a saved tag gets
// the plain box.  Every way out asks the same.
TEST_F(MainLoopTest, TheExitBoxNamesAnUnsavedTag) {
    const std::vector<int> ways[] = {{key_f10}, {alt_key('x')}, {'F', 'X'}, {'S', key_f10}};
    // The main screen after "New calculation", then the keys.
    auto run_on = [&](bool entries, bool saved, const std::vector<int>& way, std::initializer_list<int> answer) {
        restart();
        saved_flag = 1;  // so "New calculation" does not ask
        new_calculation_command(menu_bar);
        if (entries) {
            set_text(calc_record.tag, "FE-202");
            calc_record.flow_max = 1000.0;
        }
        saved_flag = saved ? 1 : 0;
        for (int k : way) keys.push_key(k);
        return run(answer);
    };
    for (const auto& way : ways) {
        EXPECT_FALSE(run_on(true, false, way, {}));
        EXPECT_TRUE(row_has(7, "DISCARD UNSAVED TAG?")) << way[0];
        EXPECT_TRUE(row_has(8, "Tag FE-202 has not been saved!")) << way[0];
        EXPECT_TRUE(row_has(11, "EXIT TO DOS?")) << way[0];
        EXPECT_EQ(cell_attr(12, 30), reverse_attr(settings.attr_menu)) << way[0] << ": the box starts on No";
        EXPECT_FALSE(run_on(true, false, way, {key_enter})) << way[0];
        EXPECT_EQ(running, 1) << way[0];
        EXPECT_FALSE(row_has(7, "DISCARD UNSAVED TAG?")) << way[0];
        EXPECT_EQ(text_of(calc_record.tag), "FE-202") << way[0];
        EXPECT_TRUE(run_on(true, false, way, {'Y'})) << way[0];
        EXPECT_EQ(running, 0) << way[0];
    }
    // A fresh tag, and one with entries that is saved: the plain box.
    for (const bool entries : {false, true}) {
        EXPECT_FALSE(run_on(entries, entries, {key_f10}, {}));
        EXPECT_TRUE(row_has(11, "EXIT TO DOS?"));
        EXPECT_FALSE(row_has(7, "DISCARD UNSAVED TAG?")) << (entries ? "saved" : "fresh");
    }
}

// A key that ends a field inside a command is the field's: F10 leaving the
// base-pressure field brings the Base pull-down back, not the exit box.
TEST_F(MainLoopTest, F10EndingAFieldIsNoExit) {
    EXPECT_FALSE(run({'B', 'B', key_f10}));
    EXPECT_FALSE(row_has(11, "EXIT TO DOS?"));
    EXPECT_TRUE(row_has(3, "press tap Location"));
    EXPECT_EQ(running, 1);
}

TEST_F(MainLoopTest, CtrlCAndCtrlZAtTheMenuBarChangeNothing) {
    EXPECT_FALSE(run({}));  // the bar shows its selection and waits
    const auto before = screen_cells();
    EXPECT_FALSE(run({ctrl_key('C'), ctrl_key('Z'), ctrl_key('C')}));
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(menu_bar.open, 0);
    EXPECT_EQ(menu_bar.selected, 0);
}

TEST_F(MainLoopTest, PrintingASheetNeedsACalculatedResult) {
    struct Case {
        int calculated;
        int sheet_key;
        bool refused;
    };
    const Case cases[] = {{0, 'C', true}, {0, 'D', true}, {0, 'A', true}, {1, 'C', false}, {1, 'D', false}, {1, 'A', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet_key);
        restart();
        calc_record.calculated = static_cast<int16_t>(c.calculated);
        // The pause lets a message time out instead of taking a later key.
        EXPECT_FALSE(run({'F', 'R', c.sheet_key, HeadlessBackend::pause}));
        if (c.refused) {
            ASSERT_EQ(message_log().size(), 1u);
            EXPECT_EQ(message_log()[0].family, MessageFamily::error);
            EXPECT_EQ(message_log()[0].number, 14);
        } else {
            EXPECT_TRUE(message_log().empty());
        }
    }
}

}  // namespace
