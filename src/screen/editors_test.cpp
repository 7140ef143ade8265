/*
 * Runs edit_text, edit_number and delay_ms without a terminal: a test queues its keys, calls the
 * editor, then checks the returned value, the ending key, the screen cells and the tones. An
 * editor that asks for a key when the queue is empty throws HeadlessKeysExhausted, and some tests
 * use this to stop in the middle of an edit and look at the screen as it stands. Keys left in the
 * queue would go to the next edit, so a test that may leave some clears them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "platform/platform.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "testing/headless_fixture.h"

namespace {

constexpr int field_attr = 0x1F;
constexpr int edit_attr = 0x71;
constexpr int row = 5, col = 10;

// The row is painted in field_attr before the test, so a cell still in edit_attr shows that the
// field was not given back.
class TextFieldTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fill_cells(row, col, 12, ' ', field_attr);
    }
    // Edits `start` in a field of the width with the queued keys; returns the text.
    std::string edit(const char* start, int width = 12, int key_in = 0) {
        set_text(buffer, start);
        key = key_in;
        edit_text(row, col, edit_attr, key, buffer, width);
        return buffer;
    }
    // Counts the tone of a refused key. edit_number refuses a whole value with (10, 150), which is
    // not counted here.
    int beeps() const {
        int n = 0;
        for (auto t : keys.tones()) n += t == std::make_pair(10, 100);
        return n;
    }
    char buffer[40] = {};
    int key = 0;
};

// The cursor is at 0 and unmoved, so "x" clears all seven old letters before it is stored; "y" and
// "z" then follow at 1 and 2.
TEST_F(TextFieldTest, TypingAtTheStartReplacesTheText) {
    keys.push_text("xyz");
    keys.push_key(key_enter);
    EXPECT_EQ(edit("ABCDEFG"), "xyz");
    EXPECT_EQ(key, key_enter);
    EXPECT_EQ(row_text(row, col, col + 11), "xyz         ");
    EXPECT_EQ(cell_attr(row, col), field_attr);
    EXPECT_EQ(cell_attr(row, col + 11), field_attr);
    EXPECT_EQ(video.cursor_begin, 63);  // hidden again
    EXPECT_EQ(beeps(), 0);
}

// Right counts as a move. The "x" therefore overwrites "B" at index 1 without clearing the field,
// and Tab does not cut "CDEFG" behind the cursor.
TEST_F(TextFieldTest, MovingFirstOverwritesInPlace) {
    keys.push_keys({key_right, 'x', key_tab});
    EXPECT_EQ(edit("ABCDEFG"), "AxCDEFG");
    EXPECT_EQ(key, key_tab);
    // Del at 0 closes the text to "BCDEFG", End goes to index 6, and "!" is added there.
    keys.push_keys({key_home, key_del, key_end, '!', key_enter});
    EXPECT_EQ(edit("ABCDEFG"), "BCDEFG!");
    keys.push_keys({'1', '2', key_enter});  // End coming in starts behind the text
    EXPECT_EQ(edit("ABC", 12, key_end), "ABC12");
}

TEST_F(TextFieldTest, FieldIsFilledWithShadeWhileEditing) {
    keys.push_keys({key_end, key_backspace});
    // The third request for a key throws, so the closing redraw of edit_text never runs and the
    // shaded field stays on the screen to be checked.
    EXPECT_THROW(edit("ABCDEFG"), HeadlessKeysExhausted);
    EXPECT_EQ(row_text(row, col, col + 11), "ABCDEF\xB0\xB0\xB0\xB0\xB0\xB0");
    EXPECT_EQ(cell_attr(row, col + 3), edit_attr);
    EXPECT_EQ(cell_attr(row, col + 11), edit_attr);
    EXPECT_EQ(video.cursor_col, col + 6);
    EXPECT_EQ(video.cursor_begin, 11);
}

TEST_F(TextFieldTest, RefusedKeysBeep) {
    keys.push_text("abcdefghijklm");  // the 13th character does not fit
    keys.push_key(key_enter);
    EXPECT_EQ(edit("", 12), "abcdefghijkl");
    EXPECT_EQ(beeps(), 1);
    keys.clear_tones();
    // Backspace at position 0 has nothing to remove and beeps. F1 at position 0 ends the edit
    // without cutting, so the whole text stays.
    keys.push_keys({key_backspace, key_f1});
    EXPECT_EQ(edit("ABCDEFG"), "ABCDEFG");
    EXPECT_EQ(key, key_f1);
    EXPECT_EQ(beeps(), 1);
    keys.clear_tones();
    // The Alt and Ctrl codes are refused with one beep each; PgDn ends the edit silently.
    keys.push_keys({alt_key('x'), ctrl_key('C'), key_pgdn});
    EXPECT_EQ(edit("ABC"), "ABC");
    EXPECT_EQ(beeps(), 2);
}

TEST_F(TextFieldTest, InsertModePushesTheRestRight) {
    // Ins counts as a move, so "x" goes in front of the old text: "xABCDEFGHIJK", with "L" pushed
    // out. Two Rights lead from 1 to 3, where "y" pushes out "K".
    keys.push_keys({key_ins, 'x', key_right, key_right, 'y', key_enter});
    EXPECT_EQ(edit("ABCDEFGHIJKL"), "xAByCDEFGHIJ");  // the last two characters fell off
    // Switching insert off also clears the moved state, so "q" at position 0 replaces the text as
    // on a fresh field.
    keys.push_keys({key_ins, key_ins, 'q', key_enter});  // insert off again: typing replaces
    EXPECT_EQ(edit("ABC"), "q");
}

TEST_F(TextFieldTest, FullFieldStaysInsideItsRecordSlot) {
    char slot[13];  // a record text of 12 characters: the field is the whole slot
    set_text(slot, "ABCDEFGHIJKL");
    // Del leaves "BCDEFGHIJKL", End stops at 11, Backspace removes "L", and "x" is inserted at 10.
    // The shift for the insertion runs up to index 11, and the NUL in slot[12] must survive it.
    keys.push_keys({key_home, key_del, key_end, key_backspace, key_ins, 'x', key_enter});
    int k = 0;
    edit_text(row, col, edit_attr, k, slot, 12);
    EXPECT_EQ(text_of(slot), "BCDEFGHIJKx");
    EXPECT_EQ(slot[12], '\0');
}

TEST_F(TextFieldTest, ArrowsLeaveTheFieldAtItsEnds) {
    keys.push_keys({key_left});
    EXPECT_EQ(edit("ABC"), "ABC");
    EXPECT_EQ(key, key_left);
    // Three Rights pass A, B and C; the fourth finds the end of the text at index 3 and leaves the
    // field.
    keys.push_keys({key_right, key_right, key_right, key_right});
    EXPECT_EQ(edit("ABC"), "ABC");
    EXPECT_EQ(key, key_right);
    keys.push_keys({'z', key_esc});  // Esc keeps what was typed
    EXPECT_EQ(edit("ABC"), "z");
    EXPECT_EQ(key, key_esc);
}

TEST_F(TextFieldTest, InputModesChooseTheCharacters) {
    // edit_text resets input_mode on return, so each half of the test sets it again. Mode 1
    // refuses "*", "?" and ".", which makes the three beeps.
    input_mode = 1;
    keys.push_text("a*b?c.d");
    keys.push_key(key_enter);
    EXPECT_EQ(edit(""), "abcd");
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(input_mode, 0);
    input_mode = 2;
    // In mode 2 Esc is stored as a character, so Enter is needed to end the edit.
    keys.push_keys({key_esc, '[', '2', key_enter});
    EXPECT_EQ(edit(""), "\x1b[2");
    EXPECT_EQ(input_mode, 0);
}

// The number is returned by value here, because edit_number returns a reference to one static
// result that the next call overwrites.
class NumberFieldTest : public HeadlessTest {
protected:
    double edit(double value, const char* format, double maximum, double minimum = 0.0) {
        fill_cells(row, col, 10, ' ', field_attr);
        return edit_number(row, col, edit_attr, key, value, format, maximum, minimum);
    }
    int key = 0;
};

TEST_F(NumberFieldTest, OutOfRangeIsRefusedAndEditedAgain) {
    keys.push_text("1000");
    keys.push_key(key_enter);
    // 1000 is above the maximum, so the editor sounds its tone, puts 5.00000 back and waits for a
    // key that is not there. The exception leaves that second round on the screen.
    EXPECT_THROW(edit(5.0, "%9.5f", 999.99999), HeadlessKeysExhausted);
    ASSERT_FALSE(keys.tones().empty());
    EXPECT_EQ(keys.tones().back(), std::make_pair(10, 150));
    EXPECT_EQ(row_text(row, col, col + 8), "5.00000  ");  // the starting value again
    EXPECT_EQ(cell_attr(row, col), edit_attr);

    keys.clear_tones();
    // The same refusal, now followed by a 0, which is taken in the second round. While editing the
    // number stands at the left; the final display pads it to the width of the format.
    keys.push_text("1000");
    keys.push_key(key_enter);
    keys.push_text("0");
    keys.push_key(key_enter);
    EXPECT_EQ(edit(5.0, "%9.5f", 999.99999), 0.0);
    EXPECT_EQ(keys.tones().size(), 1u);
    EXPECT_EQ(row_text(row, col, col + 8), "  0.00000");
    EXPECT_EQ(cell_attr(row, col), field_attr);
}

TEST_F(NumberFieldTest, EscReturnsTheStartingValue) {
    // Esc returns the starting value without reading the typed text, although 123 would be in
    // range.
    keys.push_text("123");
    keys.push_key(key_esc);
    EXPECT_EQ(edit(5.0, "%9.5f", 999.99999), 5.0);
    EXPECT_EQ(key, key_esc);
    EXPECT_EQ(row_text(row, col, col + 8), "  5.00000");
    keys.push_key(key_esc);
    EXPECT_EQ(edit(5000.0, "%9.5f", 999.99999), 0.0);  // a start out of range edits from 0
}

TEST_F(NumberFieldTest, TypedValuesAndTheirDisplay) {
    // The exponential cases follow the field width. Width 9 gives precision 9 - 7 = 2, "5.00e-05";
    // width 7 gives 7 - 6 = 1, "5.0e-05"; width 5 gives 0, "5e-05", which just fills it. At width
    // 4 the text would be asterisks, so the value is refused.
    struct Case { double start; const char* format; const char* typed; double expected; const char* shown; };
    const Case cases[] = {
        {5.0, "%9.5f", "12.5", 12.5, " 12.50000"},
        {5.0, "%9.5f", "1.5e2", 150.0, "150.00000"},
        {5.0, "%9.5f", "-3", 5.0, "  5.00000"},   // below the minimum: refused, then Esc
        {65.0, "%3d", "200", 200.0, "200"},
        {5.0, "%9.5f", "0.00005", 0.00005, "5.00e-05"},  // small reals: exponential
        {5.0, "%7.4f", "0.00005", 0.00005, "5.0e-05"},
        {5.0, "%5.2f", "5e-5", 0.00005, "5e-05"},
        {5.0, "%4.1f", "5e-5", 5.0, " 5.0"},  // not even 1e-05 fits: refused, then Esc
        {5.0, "%9.5f", ".", 0.0, "  0.00000"},         // no number: 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        keys.clear_keys();
        keys.push_text(k.typed);
        keys.push_key(key_enter);
        // Esc ends the second round after a refusal, so a refused case returns its start value.
        // After an accepted value it stays in the queue, and clear_keys removes it before the next
        // case.
        keys.push_key(key_esc);
        EXPECT_EQ(edit(k.start, k.format, 999.99999), k.expected);
        EXPECT_EQ(row_text(row, col, col + static_cast<int>(std::string(k.shown).size()) - 1), k.shown);
    }
}

// A number the field cannot show is refused with the range beep and the old
// value stays: one too small to show (it would read 0.0000 and count as
// given), one too wide for the field, one that reads as 0; "-0" is 0.
TEST_F(NumberFieldTest, NumbersTheFieldCannotShowAreRefused) {
    // Each row tests one limit: magnitudes below 1e-99, texts wider than the field, and numbers
    // that round to zero in the format. With "%6.1f", 0.04 would show as 0.0 and is refused.
    const struct {
        const char* format;
        double maximum, minimum;
        const char* typed;
        bool refused;
        double result;  // when taken
    } cases[] = {
        {"%8.4f", 999.9999, 0.0, "1e-320", true, 0},
        {"%8.4f", 999.9999, 0.0, "1e-100", true, 0},
        {"%8.4f", 999.9999, 0.0, "4e-5", false, 4e-5},  // the small-value form shows it
        {"%8.4f", 1e308, 0.0, "1e308", true, 0},
        {"%8.4f", 1e308, 0.0, "99999999999999999999", true, 0},  // 99999999 typed: 13 characters
        {"%8.4f", 1e308, 0.0, "999.9999", false, 999.9999},
        {"%6.1f", 999.0, -459.67, "-0.01", true, 0},
        {"%6.1f", 999.0, -459.67, "0.04", true, 0},
        {"%6.1f", 999.0, -459.67, "-0.05", false, -0.05},  // shows -0.1
        {"%3d", 255.0, 0.0, "0.4", true, 0},
        {"%8.4f", 999.9999, -10.0, "-0", false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keys.clear_keys();
        keys.clear_tones();
        keys.push_text(c.typed);
        keys.push_key(key_enter);
        keys.push_key(key_esc);
        const double r = edit(7.0, c.format, c.maximum, c.minimum);
        int range_beeps = 0;
        // Just the range tone is counted, because digits typed beyond the width make the other
        // beep: of the twenty nines the field takes eight.
        for (auto t : keys.tones()) range_beeps += t == std::make_pair(10, 150);
        EXPECT_EQ(range_beeps, c.refused ? 1 : 0);
        EXPECT_EQ(r, c.refused ? 7.0 : c.result);
        // -0.0 == 0.0 is true, so the comparison above cannot tell them apart; the sign bit can.
        EXPECT_FALSE(r == 0.0 && std::signbit(r)) << "-0 is stored as 0";
    }
    keys.clear_keys();
    keys.push_key(key_enter);
    // The minimum of -10 puts -0.0 within the range, so here the sign must be dropped by the test
    // for zero and not by the range check.
    EXPECT_FALSE(std::signbit(edit(-0.0, "%8.4f", 999.9999, -10.0)));
    EXPECT_EQ(row_text(row, col, col + 7), "  0.0000") << "-0 shows as 0";
}

TEST_F(NumberFieldTest, KeysOfTheNumberField) {
    // Right passes the digits and leaves the field at the first blank.
    keys.push_keys({key_right, key_right, key_right});
    EXPECT_EQ(edit(65.0, "%3d", 255.0), 65.0);
    EXPECT_EQ(key, key_right);
    // End stops at index 2 behind "65", so the 7 is appended to make 657.
    keys.push_keys({key_end, '7', key_tab});
    EXPECT_EQ(edit(65.0, "%4d", 9999.0), 657.0);
    // "a" and "+" beep and leave the cursor unmoved at 0, so "4" still replaces the whole number.
    keys.push_keys({'a', '+', '4', key_enter});
    keys.clear_tones();
    EXPECT_EQ(edit(65.0, "%4d", 9999.0), 4.0);
    EXPECT_EQ(keys.tones().size(), 2u);
    keys.push_keys({key_left});
    EXPECT_EQ(edit(65.0, "%4d", 9999.0), 65.0);
    EXPECT_EQ(key, key_left);
}

TEST_F(HeadlessTest, DelayEndsOnAKeyAndDiscardsWaitingKeys) {
    uint64_t t = keys.now_ms();
    delay_ms(300);
    EXPECT_EQ(keys.now_ms() - t, 300u);
    // The waiting "a" and "b" end the delay with no time passed and are both thrown away; "c"
    // stands behind the pause and is left for get_key.
    keys.push_keys({'a', 'b', HeadlessBackend::pause, 'c'});
    t = keys.now_ms();
    delay_ms(300);
    EXPECT_EQ(keys.now_ms(), t);
    EXPECT_EQ(get_key(), 'c');
    int shown = keys.presents();
    // A tone of zero length must still present the screen.
    tone(440, 0);
    EXPECT_GT(keys.presents(), shown);
}

}  // namespace
