#include "dialogs/property_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/data_files.h"
#include "fluids/property_database.h"
#include "messages/messages.h"
#include "messages/screen_snapshots_test.h"
#include "testing/property_fixture.h"
#include "testing/scratch_dir.h"

namespace {

const std::pair<int, int> browser_beep{10, 250};

class PropertyBrowserTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        property_file_search_local_only(true);
    }
    void TearDown() override {
        property_file_search_local_only(false);
        DialogTest::TearDown();
    }

    // Runs the browser with the queued keys.
    int run(std::initializer_list<int> k) {
        keys.push_keys(k);
        return browse_properties();
    }

    // The record numbers listed on rows 4 to 18 of a snapshot.
    std::vector<int> listed(std::size_t shot) const {
        std::vector<int> v;
        for (int row = 4; row <= 18; ++row) {
            const std::string number = shown(row, 3, 10, shot);
            if (number.find_first_not_of(' ') != std::string::npos) v.push_back(std::stoi(number));
        }
        return v;
    }
    static std::vector<int> range(int first, int last) {
        std::vector<int> v;
        for (int k = first; k <= last; ++k) v.push_back(k);
        return v;
    }
    int browser_beeps() const {
        int n = 0;
        for (const auto& t : keys.tones()) n += t == browser_beep;
        return n;
    }

    ScratchDir dir;
};

TEST_F(PropertyBrowserTest, SixteenRecordsPageByPage) {
    write_property_file(numbered_names(16));
    fill_pattern();
    const auto before = screen_cells();
    EXPECT_EQ(run({key_pgdn, key_pgdn, key_esc}), 0);

    EXPECT_NE(shown(1).find(" Properties Database "), std::string::npos);
    EXPECT_EQ(shown_as(2, 3, "RECORD NUMBER"), "RECORD NUMBER");
    EXPECT_EQ(shown_attr(2, 3), 0x70);
    EXPECT_EQ(shown_as(2, 20, "FORMULA"), "FORMULA");
    EXPECT_EQ(shown_as(2, 35, "FLUID NAME"), "FLUID NAME");
    EXPECT_EQ(shown(4, 3, 60), "       1" + std::string(9, ' ') + "F1" + std::string(13, ' ') + "FLUID 1" +
                                   std::string(19, ' '));
    EXPECT_EQ(listed(0), range(1, 15));
    EXPECT_EQ(shown_as(20, 3, "ALPHA:"), "ALPHA:");
    EXPECT_EQ(shown_as(20, 22, "RECORD: 1   "), "RECORD: 1   ");
    EXPECT_EQ(shown_as(20, 68, "PAGE  1"), "PAGE  1");
    EXPECT_NE(shown(21).find("PageDown -> NEXT PAGE"), std::string::npos);
    EXPECT_NE(shown(24).find(" Delete -> ABORT LIST BY ALPHA NAME OR RECORD NUMBER MODE      "), std::string::npos);
    // The first entry is highlighted across columns 3 to 75.
    EXPECT_EQ(shown_attr(4, 3), 0x30);  // the screen colour 0x03 with its colours exchanged
    EXPECT_EQ(shown_attr(4, 75), shown_attr(4, 3));
    EXPECT_EQ(shown_attr(5, 3), 0x03);

    EXPECT_EQ(listed(1), range(16, 16));
    EXPECT_EQ(shown_as(20, 68, "PAGE  2", 1), "PAGE  2");
    // Fewer than 15 entries: PageDown beeps and stays.
    EXPECT_EQ(listed(2), range(16, 16));
    EXPECT_EQ(browser_beeps(), 1);
    // Leaving gives the screen back as it was.
    EXPECT_EQ(screen_cells(), before);
}

TEST_F(PropertyBrowserTest, EnterReturnsTheHighlightedRecord) {
    write_property_file(numbered_names(16));
    EXPECT_EQ(run({key_down, key_down, key_enter}), 3);
    EXPECT_EQ(shown_as(20, 30, "3   ", 2), "3   ");
    // Up from the first entry wraps to the last one of the page.
    EXPECT_EQ(run({key_up, key_enter}), 15);
    EXPECT_EQ(run({key_pgdn, key_down, key_enter}), 16);  // one entry: Down stays on it
    // PageUp on the first page beeps.
    EXPECT_EQ(run({key_pgup, key_esc}), 0);
    EXPECT_EQ(browser_beeps(), 1);
}

// Names: record k is "ETHANE k" when k is a multiple of 3, "methane 5" for
// k = 5 and "METHANE k" otherwise.
std::vector<std::string> methane_names() {
    std::vector<std::string> v;
    for (int k = 1; k <= 45; ++k)
        v.push_back(k % 3 == 0 ? "ETHANE " + std::to_string(k) : k == 5 ? "methane 5" : "METHANE " + std::to_string(k));
    return v;
}

TEST_F(PropertyBrowserTest, NameSearchIsCaseSensitiveAndPagesFromTheLastName) {
    write_property_file(methane_names());
    EXPECT_EQ(run({'M', 'E', 'T', key_enter, key_pgdn, key_esc}), 0);
    // Shots: 0 the first page, 1-3 the editor, 4 the names, 5 the next page.
    const std::vector<int> first{1, 2, 4, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23};
    EXPECT_EQ(listed(4), first);
    EXPECT_EQ(shown_as(20, 10, "MET       ", 4), "MET       ");
    EXPECT_EQ(listed(5), (std::vector<int>{23, 25, 26, 28, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44}));
    EXPECT_EQ(shown_as(20, 68, "PAGE  2", 5), "PAGE  2");

    snap.shots.clear();
    EXPECT_EQ(run({'m', 'e', 't', key_enter, key_enter}), 5);
    EXPECT_EQ(listed(4), range(5, 5));
}

TEST_F(PropertyBrowserTest, NumberSearchPagesByFifteen) {
    write_property_file(numbered_names(45));
    EXPECT_EQ(run({'1', '2', key_enter, key_pgdn, key_pgup, key_enter}), 12);
    EXPECT_EQ(listed(3), range(12, 26));
    EXPECT_EQ(listed(4), range(27, 41));
    EXPECT_EQ(shown_as(20, 68, "PAGE  2", 4), "PAGE  2");
    EXPECT_EQ(listed(5), range(12, 26));
    EXPECT_EQ(shown_as(20, 68, "PAGE  1", 5), "PAGE  1");
}

TEST_F(PropertyBrowserTest, DeleteReturnsToTheFullListAtPageOne) {
    write_property_file(methane_names());
    EXPECT_EQ(run({'3', '0', key_enter, key_del, 'E', key_enter, key_del, key_esc}), 0);
    EXPECT_EQ(listed(3), range(30, 44));
    EXPECT_EQ(listed(4), range(1, 15));
    EXPECT_EQ(shown_as(20, 68, "PAGE  1", 4), "PAGE  1");
    EXPECT_EQ(listed(6), (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45}));
    EXPECT_EQ(listed(7), range(1, 15));
    EXPECT_EQ(shown_as(20, 10, "          ", 7), "          ");
}

TEST_F(PropertyBrowserTest, KeysSwitchAndEditTheSearch) {
    write_property_file(methane_names());
    // A movement key ends the editing and acts on the new list: "ETH" then
    // Down highlights the second ETHANE.
    EXPECT_EQ(run({'E', 'T', 'H', key_down, key_enter}), 6);

    // Backspace in a name search shortens the key and searches again from
    // the first record.
    snap.shots.clear();
    EXPECT_EQ(run({'M', 'E', 'T', 'H', 'A', 'N', 'E', ' ', '2', key_enter, key_backspace, key_backspace, key_enter}),
              1);
    EXPECT_EQ(listed(10), (std::vector<int>{2, 20, 22, 23, 25, 26, 28, 29}));
    EXPECT_EQ(shown_as(20, 10, "METHANE 2 ", 10), "METHANE 2 ");
    EXPECT_EQ(listed(11), (std::vector<int>{1, 2, 4, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23}));
    EXPECT_EQ(shown_as(20, 10, "METHANE   ", 11), "METHANE   ");

    // A letter in a number search clears the number key and searches from
    // the first entry shown; a digit in a name search clears the name key.
    snap.shots.clear();
    EXPECT_EQ(run({'4', '0', key_enter, 'E', key_enter, '4', '4', key_enter, key_enter}), 44);
    EXPECT_EQ(listed(3), range(40, 45));
    EXPECT_EQ(listed(5), (std::vector<int>{42, 45}));
    EXPECT_EQ(shown_as(20, 10, "E         ", 5), "E         ");
    EXPECT_EQ(listed(8), range(44, 45));
    EXPECT_EQ(shown_as(20, 10, "          ", 8), "          ");

    // A letter that would make the key longer than ten characters beeps.
    EXPECT_EQ(run({'M', 'E', 'T', 'H', 'A', 'N', 'E', ' ', '1', '0', key_enter, 'X', key_esc}), 0);
    EXPECT_EQ(browser_beeps(), 1);
    // Up and Down on an empty list beep.
    EXPECT_EQ(run({'Q', key_enter, key_down, key_up, key_esc}), 0);
    EXPECT_EQ(browser_beeps(), 3);
}

// ERROR #24 says where the database was looked for: here, the current
// directory alone (the test's search).
TEST_F(PropertyBrowserTest, MissingDatabaseShowsError24WithWhereItWasLookedFor) {
    keys.push_key(key_enter);  // ERROR #24 waits for a key
    EXPECT_EQ(browse_properties(), 0);
    ASSERT_EQ(message_log().size(), 1u);
    EXPECT_EQ(message_log()[0].family, MessageFamily::error);
    EXPECT_EQ(message_log()[0].number, 24);
    EXPECT_EQ(shown_as(15, 16, "Looked for as:"), "Looked for as:");
    const std::string here = (dir.path() / "property.dat").string();
    EXPECT_EQ(shown(16, 18, 17 + static_cast<int>(here.size())), here);
    EXPECT_EQ(property_file_places(), std::vector<std::string>{here});
}

}  // namespace
