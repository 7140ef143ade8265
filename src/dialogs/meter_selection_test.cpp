/*
 * Drives select_meter with scripted keys on a headless keyboard and screen, then checks the
 * record, the logged warnings, the number of redraws and the cells left on the screen. Most tests
 * walk a table and call SetUp again for each row, so that a row starts from a new record and not
 * from the result of the row before. Runs that should finish must use up exactly the keys given.
 * Runs that look at an open list do the opposite: they let the keys run out and expect the
 * exception that follows.
 */
#include "dialogs/meter_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "messages/messages.h"
#include "platform/keys.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "testing/headless_fixture.h"

namespace {

constexpr int esc = key_esc;
// In the table of choices it stands directly after the key whose choice raises a warning, because
// keys are taken in order. For the as cast ISO venturi it comes between 'A' and 'E', since
// set_style warns before the exit list opens.
constexpr int pause = HeadlessBackend::pause;

// The redraws the selection asks for between its lists.
int redraws = 0;
void count_redraw() { ++redraws; }

// Returns the warning numbers in the order they were logged. Comparing the whole list catches an
// extra warning as well as a missing one.
std::vector<int> warnings_shown() {
    std::vector<int> n;
    for (const auto& m : message_log())
        if (m.family == MessageFamily::warning) n.push_back(m.number);
    return n;
}

class MeterSelectionTest : public HeadlessTest {
protected:
    // Both flags start at 1 so that a test can see them drop to 0 when the record is marked
    // changed, or stay at 1 when it is not.
    void SetUp() override {
        HeadlessTest::SetUp();
        calc_record.calculated = 1;
        saved_flag = 1;
        redraws = 0;
    }
    // Fails both when the dialog asks for more keys than given and when it leaves some unread. It
    // does not call SetUp, so a second call within a test continues with the record the first one
    // left.
    void select(std::initializer_list<int> k) {
        keys.push_keys(k);
        EXPECT_NO_THROW(select_meter(count_redraw));
        EXPECT_EQ(keys.keys_left(), 0u);
    }
};

// The first members set up the record and the keys; those from meter_type on are the values
// expected afterwards.
struct Choice {
    const char* what;
    int calc_type, flow_equation;
    double dp_ref_temp;
    std::vector<int> keys;
    // Codes as stored in the record, which are not always the position in the list. The second
    // critical plate gives meter type 10 + 2 = 12, and the second item of the critical gas list
    // gives 2 + 6 = 8.
    int meter_type, meter_style, tap_style, standard;
    std::vector<int> warnings;
    // Nozzles and venturi tubes from the main list clear it once a style is chosen, and the
    // universal and lo-loss tubes clear it at once. Orifices, the critical gas list and a nozzle
    // style list left with Esc keep the 1.
    int drain_vent = 1;       // starts at 1
    // Changes only where a liquid critical drop picks a plate with a fixed coefficient: 0.6 for
    // the thin one, 0.899 for the thick one.
    double coef = 0.5;        // starts at 0.5
};

// Starting from the new-record meter (type 1, style 1, taps 1, standard 1).
const Choice choices[] = {
    {"corner taps, 1992 standard at 68 F", 0, 0, 527.67, {'O', 'C', 'C', 'R', pause}, 1, 1, 2, 2, {15}},
    {"corner taps, 1992 standard at 60 F", 0, 0, 519.67, {'O', 'C', 'C', 'R'}, 1, 1, 2, 2, {}},
    {"flange taps, 1985 standard at 68 F", 1, 6, 527.67, {'O', 'C', 'F', 'B', pause}, 1, 1, 1, 3, {15}},
    {"flange taps, Stolz at 60 F", 0, 0, 519.67, {'O', 'C', 'F', 'S', pause}, 1, 1, 1, 1, {16}},
    {"flange taps, Stolz at 68 F", 2, 0, 527.67, {'O', 'C', 'F', 'S'}, 1, 1, 1, 1, {}},
    {"radius taps, second standard item", 0, 0, 519.67, {'O', 'C', 'R', key_down, key_enter}, 1, 1, 3, 3, {}},
    {"pipe taps, Stolz at 60 F", 0, 0, 519.67, {'O', 'C', 'P', key_enter, pause}, 1, 1, 4, 1, {16}},
    // ISO 5167-2:2003, the fourth item for flange and corner taps and the third for
    // D and D/2 taps, takes the differential at 68 deg F like Stolz.
    {"flange taps, ISO 5167-2:2003 at 60 F", 0, 0, 519.67, {'O', 'C', 'F', 'I', pause}, 1, 1, 1, 6, {16}},
    {"corner taps, ISO 5167-2:2003 at 68 F", 0, 0, 527.67, {'O', 'C', 'C', 'O'}, 1, 1, 2, 6, {}},
    {"radius taps, ISO 5167-2:2003 third item", 0, 0, 527.67, {'O', 'C', 'R', key_down, key_down, key_enter},
     1, 1, 3, 6, {}},
    {"concentric, taps list left", 0, 0, 519.67, {'O', 'C', esc}, 1, 1, 1, 1, {}},
    {"concentric, standard list left", 0, 0, 519.67, {'O', 'C', 'C', esc}, 1, 1, 2, 1, {}},
    {"eccentric, side vena contracta taps", 0, 0, 519.67, {'O', 'E', 'E'}, 1, 3, 4, 1, {}},
    {"segmental, vena contracta taps", 0, 0, 519.67, {'O', 'S', 'V'}, 1, 2, 2, 1, {}},
    {"honed meter run, corner taps", 0, 0, 519.67, {'O', 'H', 'C'}, 1, 5, 2, 1, {}},
    {"conic orifice, taps list left", 0, 0, 519.67, {'O', 'N', esc}, 1, 7, 1, 1, {}},
    {"orifice style list left", 0, 0, 519.67, {'O', esc}, 1, 1, 1, 1, {}},
    {"nozzle, throat tap", 0, 0, 519.67, {'N', 'T'}, 2, 2, 1, 1, {}, 0},
    {"nozzle style list left", 0, 0, 519.67, {'N', esc}, 2, 1, 1, 1, {}},
    {"venturi, 7 deg exit", 0, 0, 519.67, {'V', 'W', 'X'}, 3, 3, 2, 1, {}, 0},
    {"venturi, exit list left", 0, 0, 519.67, {'V', 'R', esc}, 3, 2, 1, 1, {}, 0},
    // The ISO 5167-3 nozzles and ISO 5167-4 tubes set their code and, like
    // ISO 5167-2:2003, want the differential at 68 deg F.
    {"ISO long radius nozzle at 60 F", 0, 0, 519.67, {'N', 'L', pause}, 2, 1, 1, 7, {16}, 0},
    {"ISO ISA 1932 nozzle at 68 F", 0, 0, 527.67, {'N', 'S'}, 2, 3, 1, 7, {}, 0},
    {"ISO venturi nozzle at 68 F", 2, 0, 527.67, {'N', 'N'}, 2, 4, 1, 7, {}, 0},
    {"ISO machined venturi, 7 deg exit", 0, 0, 527.67, {'V', 'C', 'X'}, 3, 1, 2, 8, {}, 0},
    {"ISO as cast venturi at 60 F", 1, 0, 519.67, {'V', 'A', pause, 'E'}, 3, 2, 1, 8, {16}, 0},
    {"ISO rough-welded venturi, exit list left", 0, 0, 527.67, {'V', 'H', esc}, 3, 3, 1, 8, {}, 0},
    {"universal venturi tube", 1, 0, 519.67, {'U'}, 4, 1, 1, 1, {}, 0},
    {"lo-loss tube in a liquid critical drop", 3, 6, 519.67, {key_up, key_up, key_enter}, 5, 1, 1, 1, {}, 0},
    {"thick plate, liquid critical drop", 3, 6, 519.67, {'O', 'T'}, 12, 1, 0, 1, {}, 1, 0.899},
    {"thin plate, liquid critical drop", 4, 11, 519.67, {'O', 'S'}, 11, 1, 0, 1, {}, 1, 0.6},
    {"toroidal nozzle, gas critical drop", 3, 0, 519.67, {'T'}, 8, 1, 1, 1, {}},
    {"square-edged plate, vapour critical drop", 4, 5, 519.67, {'S'}, 9, 1, 1, 1, {}},
};

TEST_F(MeterSelectionTest, ChoicesSetCodesAndWarnAboutTheReferenceTemperature) {
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        SetUp();
        calc_record.calc_type = static_cast<int16_t>(c.calc_type);
        calc_record.flow_equation = static_cast<int16_t>(c.flow_equation);
        calc_record.dp_ref_temp = c.dp_ref_temp;
        // This and the coefficient below get values that no choice in the table writes, so an
        // untouched field can be told from one that was set.
        calc_record.use_drain_vent = 1;
        calc_record.disch_coef = 0.5;
        keys.clear_keys();
        for (int k : c.keys) keys.push_key(k);
        EXPECT_NO_THROW(select_meter(count_redraw));
        EXPECT_EQ(keys.keys_left(), 0u);
        EXPECT_EQ(calc_record.meter_type, c.meter_type);
        EXPECT_EQ(calc_record.meter_style, c.meter_style);
        EXPECT_EQ(calc_record.tap_style, c.tap_style);
        EXPECT_EQ(calc_record.standard, c.standard);
        EXPECT_EQ(warnings_shown(), c.warnings);
        // Holds also for the rows that end with Esc, because choosing a meter type has already
        // marked the record by then.
        EXPECT_EQ(calc_record.calculated, 0);
        EXPECT_EQ(saved_flag, 0);
        EXPECT_EQ(calc_record.use_drain_vent, c.drain_vent);
        EXPECT_DOUBLE_EQ(calc_record.disch_coef, c.coef);
        // Empties the log so that the next row compares its own warnings alone.
        message_log_clear();
    }
}

// calc_type 0 opens the main list and calc_type 3 the critical gas list, so both first lists are
// left once. Comparing all the cells also requires the closed list to put back what it covered.
TEST_F(MeterSelectionTest, LeavingTheFirstListChangesNothing) {
    for (int calc_type : {0, 3}) {
        SetUp();
        calc_record.calc_type = static_cast<int16_t>(calc_type);
        const auto before = encode_block_a(calc_record);
        const auto screen = screen_cells();
        select({esc});
        EXPECT_EQ(encode_block_a(calc_record), before);
        EXPECT_EQ(screen_cells(), screen);
        EXPECT_EQ(saved_flag, 1);
    }
}

// The screen is redrawn after the meter type and after the orifice style,
// each before the lists that follow; the end of the selection is the
// caller's redraw.
TEST_F(MeterSelectionTest, RedrawsBetweenTheLists) {
    // The keys 'O', 'C', 'F', 'S' give 2: one redraw after the meter type and one after the
    // orifice style, while the tap and standard lists add none.
    struct Case {
        std::initializer_list<int> keys;
        int redraws;
    } cases[] = {{{esc}, 0}, {{'O', esc}, 1}, {{'O', 'C', 'F', 'S'}, 2}, {{'N', 'T'}, 1}, {{'V', 'W', 'X'}, 1}, {{'U'}, 1}};
    for (const Case& c : cases) {
        SetUp();
        select(c.keys);
        EXPECT_EQ(redraws, c.redraws);
    }
}

// The pipe starts as 4 inch schedule 80 so that the overwriting shows. 'U' is the third assembly,
// so tap_style becomes 3 and the nominal size is entry 2 of ifoa_nominal_pipe, 1.0; the inside
// diameter is then looked up for that size and the STD schedule.
TEST_F(MeterSelectionTest, IntegralOrificeFixesItsPipe) {
    calc_record.nominal_pipe_dia = 4.0;
    set_text(calc_record.schedule, "80");
    select({'O', 'F', 'U'});
    EXPECT_EQ(calc_record.meter_style, 4);
    EXPECT_EQ(calc_record.tap_style, 3);
    EXPECT_EQ(calc_record.standard, 4);
    EXPECT_EQ(text_of(calc_record.schedule), "STD");
    EXPECT_DOUBLE_EQ(calc_record.nominal_pipe_dia, 1.0);
    EXPECT_DOUBLE_EQ(calc_record.pipe_id, 1.049);

    // Runs on the same record, so the pipe of the first assembly has to be replaced by that of the
    // second.
    select({'O', 'F', 'Q'});
    EXPECT_EQ(calc_record.tap_style, 1);
    EXPECT_DOUBLE_EQ(calc_record.nominal_pipe_dia, 0.5);
    EXPECT_DOUBLE_EQ(calc_record.pipe_id, 0.622);
}

// The segmental run must come first, as the eccentric run zeroes both dimensions. choose_orifice
// does this after the tap list for any other style, even when that list was left with Esc.
TEST_F(MeterSelectionTest, SegmentDimensionsBelongToTheSegmentalPlate) {
    calc_record.hs = 1.5;
    calc_record.dc = 3.0;
    select({'O', 'S', 'F'});
    EXPECT_DOUBLE_EQ(calc_record.hs, 1.5);
    EXPECT_DOUBLE_EQ(calc_record.dc, 3.0);
    select({'O', 'E', 'F'});
    EXPECT_EQ(calc_record.hs, 0.0);
    EXPECT_EQ(calc_record.dc, 0.0);
}

TEST_F(MeterSelectionTest, EachStepShowsItsListAtItsPlace) {
    struct Step {
        int calc_type, flow_equation;
        std::vector<int> keys;  // the keys run out while the list is up
        const char* title;
        // Expected left column and number of items. The count fixes the height: six items fill
        // rows 11 to 16 and the frame closes on row 17.
        int left, items;
    };
    const Step steps[] = {
        {0, 0, {}, " METER TYPE ", 26, 6},
        {3, 0, {}, " METER TYPE ", 23, 4},
        {0, 0, {'O'}, " ORIFICE STYLE ", 28, 7},
        {4, 6, {'O'}, " ORIFICE STYLE ", 30, 2},
        {0, 0, {'O', 'C'}, " TAP STYLE ", 28, 4},
        // Flange and corner taps offer four standards, D and D/2 taps three, pipe taps two.
        {0, 0, {'O', 'C', 'C'}, " DISCHARGE COEFFICIENT STANDARD ", 22, 4},
        {0, 0, {'O', 'C', 'R'}, " DISCHARGE COEFFICIENT STANDARD ", 22, 3},
        {0, 0, {'O', 'C', 'P'}, " DISCHARGE COEFFICIENT STANDARD ", 22, 2},
        {0, 0, {'O', 'S'}, " TAP STYLE ", 30, 2},
        {0, 0, {'O', 'E'}, " TAP STYLE ", 23, 4},
        {0, 0, {'O', 'F'}, " IFOA STYLE ", 27, 4},
        {0, 0, {'O', 'H'}, " TAP STYLE ", 34, 2},
        {0, 0, {'O', 'Q'}, " TAP STYLE ", 34, 2},
        {0, 0, {'O', 'N'}, " TAP STYLE ", 34, 2},
        // The ASME styles, then those of ISO 5167-3 and ISO 5167-4.
        {0, 0, {'N'}, " NOZZLE STYLE ", 27, 7},
        {0, 0, {'V'}, " VENTURI STYLE ", 28, 6},
        {0, 0, {'V', 'M'}, " VENTURI EXIT ", 30, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.title);
        SetUp();
        calc_record.calc_type = static_cast<int16_t>(s.calc_type);
        calc_record.flow_equation = static_cast<int16_t>(s.flow_equation);
        keys.clear_keys();
        for (int k : s.keys) keys.push_key(k);
        // With no key left the open list throws, so it is still on the screen for the checks that
        // follow.
        EXPECT_THROW(select_meter(count_redraw), HeadlessKeysExhausted);
        EXPECT_NE(row_text(10).find(s.title), std::string::npos);
        EXPECT_EQ(row_text(10, s.left, s.left), "\xDA");
        EXPECT_EQ(row_text(11 + s.items, s.left, s.left), "\xC0");
        EXPECT_EQ(cell_attr(11 + s.items, s.left), settings.attr_menu);
    }
    // Items as written, hot letter in the hot colour.
    EXPECT_EQ(row_text(11, 32, 49), "Exit cone - 15 deg");
    // Reads the list left by the last step, the venturi exit at column 30, so that step has to
    // stay last. Item text starts two columns inside, at 32, which puts the hot X at 33; the
    // shorter item is padded to the width of the longer one.
    EXPECT_EQ(row_text(12, 32, 49), "eXit cone - 7 deg ");
    EXPECT_EQ(cell_attr(12, 33), settings.attr_menu_hot);
    EXPECT_EQ(cell_attr(12, 32), settings.attr_menu);
}

// The ISO codes of the nozzles and venturi tubes stay with their meter: an
// ASME style, or another meter type, goes back to Stolz; re-choosing the same
// type and leaving its style list keeps the ISO choice; an ASME style keeps
// any other standard the tag has.
TEST_F(MeterSelectionTest, IsoNozzleAndVenturiCodesStayWithTheirMeter) {
    const struct {
        const char* what;
        int standard_before;
        std::vector<int> keys;
        int standard;
    } cases[] = {
        {"ASME long radius after ISO", 7, {'N', 'A'}, 1},
        {"nozzle list left", 7, {'N', esc}, 7},
        {"venturi after an ISO nozzle", 7, {'V', 'M', 'E'}, 1},
        {"orifice after an ISO nozzle, lists left", 7, {'O', esc}, 1},
        {"ASME nozzle keeps API/AGA (92)", 2, {'N', 'I'}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Starting as a nozzle makes 'N' a choice of the same type, which leaves the standard to
        // the style list. 'V' and 'O' change the type, so select_meter puts an ISO code back to
        // Stolz before any further list opens, and leaving that list with Esc does not bring the
        // code back.
        calc_record.meter_type = meter_nozzle;
        calc_record.meter_style = 1;
        calc_record.standard = static_cast<int16_t>(c.standard_before);
        calc_record.dp_ref_temp = 527.67;
        keys.clear_keys();
        for (int k : c.keys) keys.push_key(k);
        EXPECT_NO_THROW(select_meter(count_redraw));
        EXPECT_EQ(calc_record.standard, c.standard);
    }
}

TEST_F(MeterSelectionTest, StandardListsShowTheNamesOfTheStandards) {
    const struct {
        int taps_key;
        std::vector<std::string> items;
    } lists[] = {
        {'F', {"Stolz-asme mfc-3m (1989)", "Reader/harris-api 2530/aga 3 (1992)", "Buckingham-api 2530/aga 3 (1985)",
               "ISO 5167-2:2003"}},
        {'R', {"Stolz-asme mfc-3m (1989)", "Buckingham-api 2530/aga 3 (1985)", "ISO 5167-2:2003"}},
    };
    for (const auto& l : lists) {
        SetUp();
        keys.clear_keys();
        // The letters are written as int because all elements of the braced list must have one
        // type, and taps_key is an int.
        for (int k : {int{'O'}, int{'C'}, l.taps_key}) keys.push_key(k);
        EXPECT_THROW(select_meter(count_redraw), HeadlessKeysExhausted);
        for (std::size_t i = 0; i < l.items.size(); ++i) {
            const int row = 11 + static_cast<int>(i);
            // The range is exactly as long as the name: the 15 characters of the ISO item are read
            // from columns 24 to 38.
            EXPECT_EQ(row_text(row, 24, 23 + static_cast<int>(l.items[i].size())), l.items[i]);
        }
        // Every list of standards is as wide as the widest name (35 cells):
        // its right frame stands at column 22 + 35 + 3.
        EXPECT_EQ(row_text(10, 60, 60), "\xBF");
    }
}

// Type 10 goes straight to enter_coefficient, which marks the record only for a coefficient above
// 0. With 0 entered the old 0.75 is put back and both flags stay at 1, although the meter type and
// the two texts have changed.
TEST_F(MeterSelectionTest, CoefficientOfZeroKeepsTheOldOneAndTheRecordState) {
    calc_record.calc_type = calc_crit_bore;  // gas: type 10 comes from the critical list
    calc_record.disch_coef = 0.75;
    // These 19 characters exceed the 13 of the short name, so the text is blanked before the edit.
    set_text(calc_record.meter_desc, "CALIBRATED NOZZLE 1");
    select({'E', '0', key_enter, 'F', 'T', key_enter, 'W', 'A', 'L', 'L', key_enter});
    EXPECT_EQ(calc_record.meter_type, 10);
    EXPECT_DOUBLE_EQ(calc_record.disch_coef, 0.75);
    EXPECT_EQ(calc_record.calculated, 1);
    EXPECT_EQ(saved_flag, 1);
    // The long description was dropped before the short one was asked for.
    EXPECT_EQ(text_of(calc_record.meter_desc), "FT");
    EXPECT_EQ(text_of(calc_record.tap_desc), "WALL");
    // The label is padded to 23 cells, columns 31 to 53, which overwrites whatever stood in the
    // field.
    EXPECT_EQ(row_text(18, 31, 53), "CALIBRATED C COEFF     ");
    EXPECT_EQ(cell_attr(18, 31), settings.attr_field);
}

// The counterpart with a coefficient above 0: 0.61 is stored and the record is marked. SHORT fits
// into 13 characters and is kept, and the last two Enter keys accept both texts as they are.
TEST_F(MeterSelectionTest, EnteredCoefficientMarksTheRecordChanged) {
    calc_record.calc_type = calc_crit_flow;
    calc_record.disch_coef = 0.75;
    set_text(calc_record.meter_desc, "SHORT");
    select({'E', '0', '.', '6', '1', key_enter, key_enter, key_enter});
    EXPECT_DOUBLE_EQ(calc_record.disch_coef, 0.61);
    EXPECT_EQ(calc_record.calculated, 0);
    EXPECT_EQ(text_of(calc_record.meter_desc), "SHORT");
}

// Type 6 drops the 26-character description in select_meter, before the coefficient is asked for,
// so the name typed next starts from an empty field.
TEST_F(MeterSelectionTest, UserMeterFromTheMainList) {
    calc_record.disch_coef = 0.0;
    set_text(calc_record.meter_desc, "ORIFICE PLATE - CONCENTRIC");
    set_text(calc_record.meter_type_name, "ORIFICE PLATE");
    // The coefficient field starts empty of a value; Esc leaves 0, so the
    // kept coefficient (0) stays.
    select({'E', esc, 'M', 'Y', ' ', 'M', 'E', 'T', 'E', 'R', key_enter, key_enter});
    EXPECT_EQ(calc_record.meter_type, 6);
    EXPECT_EQ(calc_record.disch_coef, 0.0);
    EXPECT_EQ(text_of(calc_record.meter_desc), "MY METER");
    // Cleared although no coefficient was entered, because the main list marks the record as soon
    // as a type is chosen.
    EXPECT_EQ(calc_record.calculated, 0);
}

// prev_meter_type is set before the first list opens, so a single Esc is enough to see it.
TEST_F(MeterSelectionTest, PreviousMeterTypeSkipsEnteredCoefficients) {
    struct Case {
        // prev_before differs from meter_type in each case, so a copy can be told from no change:
        // type 6 leaves the 3 alone, while type 2 replaces the 1.
        int calc_type, meter_type, prev_before, prev_after;
    };
    const Case cases[] = {{0, 6, 3, 3}, {3, 10, 7, 7}, {0, 2, 1, 2}, {3, 8, 1, 8}};
    for (const Case& c : cases) {
        SetUp();
        calc_record.calc_type = static_cast<int16_t>(c.calc_type);
        calc_record.meter_type = static_cast<int16_t>(c.meter_type);
        prev_meter_type = static_cast<int16_t>(c.prev_before);
        select({esc});
        EXPECT_EQ(prev_meter_type, c.prev_after) << "meter type " << c.meter_type;
    }
}

}  // namespace
