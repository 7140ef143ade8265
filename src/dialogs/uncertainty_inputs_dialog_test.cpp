// The UNCERTAINTY OF INPUTS form.
#include "dialogs/uncertainty_inputs_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/options_file.h"
#include "config/uncertainty_settings.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

class UncertaintyInputsDialogTest : public HeadlessTest {
protected:
    void type(const std::string& text) {
        for (char c : text) keys.push_key(c);
    }
    ScratchDir scratch_;
};

// Fields in order d, D, dP, Df: a typed figure replaces the shown one, Enter
// after the last field leaves, and quorvel.opt keeps what was typed.
TEST_F(UncertaintyInputsDialogTest, TypedFiguresAreKeptInTheOptionsFile) {
    const auto before = screen_cells();
    type("0.1");
    keys.push_key(key_enter);
    keys.push_key(key_enter);
    type("0.075");
    keys.push_key(key_enter);
    keys.push_key(key_enter);
    uncertainty_inputs_dialog();
    EXPECT_EQ(screen_cells(), before);
    reload_options();
    const UncertaintySettings s = uncertainty_settings();
    EXPECT_EQ(s.bore_pct, 0.1);
    EXPECT_EQ(s.pipe_pct, 0.2);
    EXPECT_EQ(s.dp_span_pct, 0.075);
    EXPECT_EQ(s.density_pct, 0.1);
}

// Up from the first field goes to the last, where Enter leaves; Esc leaves
// at once and drops the figure being typed.
TEST_F(UncertaintyInputsDialogTest, UpWrapsEnterOnTheLastLeavesEscDrops) {
    keys.push_key(key_up);
    type("0.3");
    keys.push_key(key_enter);
    uncertainty_inputs_dialog();
    reload_options();
    EXPECT_EQ(uncertainty_settings().density_pct, 0.3);
    type("0.7");
    keys.push_key(key_esc);
    uncertainty_inputs_dialog();
    reload_options();
    EXPECT_EQ(uncertainty_settings().bore_pct, 0.05);
}

// Esc leaves the form as it leaves the datasheet form: the figures already
// entered (ended with Enter or an arrow) are kept, the one being typed is
// dropped.
TEST_F(UncertaintyInputsDialogTest, EscKeepsTheFiguresEnteredAndDropsTheOneTyped) {
    type("0.08");
    keys.push_key(key_down);
    type("0.9");
    keys.push_key(key_esc);
    uncertainty_inputs_dialog();
    reload_options();
    const UncertaintySettings s = uncertainty_settings();
    EXPECT_EQ(s.bore_pct, 0.08);
    EXPECT_EQ(s.pipe_pct, default_uncertainty_settings.pipe_pct);
}

// F1 shows the help over the form and comes back to the same field.
TEST_F(UncertaintyInputsDialogTest, F1ShowsTheHelpAndKeepsTheField) {
    keys.push_key(key_down);
    keys.push_key(key_f1);
    EXPECT_THROW(uncertainty_inputs_dialog(), HeadlessKeysExhausted);
    bool help = false;
    for (int row = 1; row <= screen_rows; ++row) help = help || row_text(row).find("FLOW UNCERTAINTY HELP") != std::string::npos;
    EXPECT_TRUE(help);
    SetUp();
    keys.push_key(key_down);
    keys.push_key(key_f1);
    keys.push_key(key_esc);  // closes the help
    type("0.4");
    keys.push_key(key_enter);
    keys.push_key(key_esc);
    uncertainty_inputs_dialog();
    reload_options();
    EXPECT_EQ(uncertainty_settings().pipe_pct, 0.4);  // the second field, where F1 was pressed
}

// Leaving without a change writes no file.
TEST_F(UncertaintyInputsDialogTest, NoChangeWritesNothing) {
    keys.push_key(key_enter);
    keys.push_key(key_esc);
    uncertainty_inputs_dialog();
    EXPECT_FALSE(std::filesystem::exists("quorvel.opt"));
}

}  // namespace
