// "Enter tag data": the keys that move between the three fields and end the entry.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "record/fixed_text.h"
#include "shell/command_test_support.h"
#include "shell/commands.h"

namespace {

using TagEntryTest = CommandTest;

// PrintTo lets a failed comparison show the three texts in quotes.
struct Texts {
    std::string tag, service, line;
    bool operator==(const Texts&) const = default;
    friend void PrintTo(const Texts& t, std::ostream* os) {
        *os << '"' << t.tag << "\" \"" << t.service << "\" \"" << t.line << '"';
    }
};

Texts tag_texts() {
    const CalcRecord& r = calc_record;
    return {std::string(text_of(r.tag)), std::string(text_of(r.service)), std::string(text_of(r.line))};
}

TEST_F(TagEntryTest, KeysMoveBetweenTheFieldsAndEndTheEntry) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        Texts expected;
    };
    // Coming back to a field and typing replaces its text, so '1' becomes "X"; after a key without
    // a meaning typing goes on behind it, giving "ABC". In the Shift-Tab case the first Left only
    // moves within "S" and the second leaves for the tag field.
    const Case cases[] = {
        {"Enter moves on and ends on the line field", {'T', key_enter, 'S', key_enter, 'L', key_enter}, {"T", "S", "L"}},
        {"Tab, Down and Right move on; after line back to tag",
         {'1', key_tab, '2', key_down, '3', key_right, 'X', key_esc},
         {"X", "2", "3"}},
        {"Shift-Tab from tag goes to line, Up and Left go back",
         {key_shift_tab, 'L', key_up, 'S', key_left, key_left, 'T', key_esc},
         {"T", "S", "L"}},
        {"other keys stay on the field", {'A', key_f1, 'B', key_pgdn, 'C', key_esc}, {"ABC", "", ""}},
        {"Esc on tag ends at once", {'Q', key_esc}, {"Q", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again by hand so that texts typed in one case do not reach the next.
        SetUp();
        for (int k : c.keys) keys.push_key(k);
        MenuBar bar;
        enter_tag_data(bar);
        EXPECT_EQ(tag_texts(), c.expected);
        EXPECT_FALSE(keys.key_waiting());  // the entry ended exactly on the last key
    }
}

// A change of the texts marks the tag unsaved and leaves its result: the
// texts are no input of the calculation.
TEST_F(TagEntryTest, FullLengthTextsAreStoredWholeAndAChangeMarksTheTagUnsaved) {
    calc_record.calculated = 1;
    saved_flag = 1;
    const std::string tag(12, 'T'), service(26, 'S'), line(18, 'L');
    keys.push_keys({'t', 'e'});
    keys.push_text(tag + "xx");  // the field takes no more than its width
    keys.push_key(key_tab);
    keys.push_text(service);
    keys.push_key(key_tab);
    keys.push_text(line);
    keys.push_keys({key_enter, key_esc});
    run({});
    EXPECT_EQ(tag_texts(), (Texts{tag, service, line}));
    EXPECT_EQ(calc_record.calculated, 1);
    EXPECT_EQ(saved_flag, 0);
    EXPECT_EQ(menu_bar.open, 0);

    // Leaving the texts as they are keeps the record's state.
    calc_record.calculated = 1;
    saved_flag = 1;
    run({'t', 'e', key_esc, key_esc});
    EXPECT_EQ(calc_record.calculated, 1);
    EXPECT_EQ(saved_flag, 1);
}

// The user's view of it: a sized tag renamed is still printed, where it was
// refused with ERROR #14.
TEST_F(TagEntryTest, ARenamedCalculatedTagStillPrints) {
    calc_record.calculated = 1;
    keys.push_keys({'t', 'e'});
    keys.push_text("FT-102");
    keys.push_keys({key_esc, key_esc, 'f', 'r', 'c'});
    run({});
    EXPECT_EQ(text_of(calc_record.tag), "FT-102");
    EXPECT_TRUE(message_log().empty());  // no ERROR #14
    bool asks_where = false;
    for (int row = 1; row <= 25; ++row) asks_where = asks_where || row_text(row).find("Printer") != std::string::npos;
    EXPECT_TRUE(asks_where);
}

}  // namespace
