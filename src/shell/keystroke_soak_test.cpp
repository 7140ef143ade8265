// Keystroke soak: seeded random keys through the whole program on the
// headless backend (run under AddressSanitizer and UBSan by the test script).
// The program must neither crash nor hang: every key is read through the
// backend, so a loop that stops reading keys would run until the test's own
// timeout, and a loop that reads them ends when the queue runs dry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "config/settings.h"
#include "platform/keys.h"
#include "record/fixed_text.h"
#include "record/calculation_record.h"
#include "reports/printer_command.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "testing/headless_fixture.h"
#include "testing/scratch_dir.h"

namespace {

// Keys a user may press anywhere: letters (hot letters), digits and number
// characters, the editing and moving keys, function keys, Alt and Ctrl keys.
int random_key(std::mt19937& rng) {
    static constexpr int kSpecial[] = {key_enter, key_enter, key_esc,  key_esc,   key_tab,  key_shift_tab,
                                       key_backspace, key_up,  key_down, key_left,  key_right, key_home,
                                       key_end,  key_pgup,  key_pgdn, key_ins,   key_del,  key_f1,
                                       key_f10,  alt_key('f'), ctrl_key('C'), ctrl_key('Z')};
    static constexpr char kText[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-eE ";
    std::uniform_int_distribution<int> pick(0, 99);
    int p = pick(rng);
    if (p < 45) return static_cast<unsigned char>(kText[static_cast<std::size_t>(rng() % (sizeof kText - 1))]);
    if (p < 95) return kSpecial[rng() % std::size(kSpecial)];
    return static_cast<int>(rng() % 256) + 1;  // any byte, CP437 upper half included
}

// The program's directory: a directory inside the scratch directory, so that
// a data path the keys edit by a few characters ("...-hereAS", "...-he",
// ".../..") and confirm with "Create" still lies inside the scratch
// directory.  The test runs as root in CI, where nothing else stops a write.
constexpr const char* kHome = "soak-keys-stay-in-here";

// True for a data path inside dir (or "", the current directory).
bool inside(std::string_view path, const std::string& dir) {
    if (path.empty()) return true;
    if (path.substr(0, dir.size() + 1) != dir + "/") return false;
    return path.find("/../") == std::string_view::npos && !path.ends_with("/..");
}

class KeystrokeSoak : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        home_ = (scratch_.path() / kHome).string();
        std::filesystem::create_directory(home_);
        std::filesystem::current_path(home_);
        // A shell-out starts a program that ends at once; files the commands
        // write (the configuration) go to the scratch directory.
        const char* shell = std::getenv("SHELL");
        if (shell != nullptr) old_shell_ = shell;
        setenv("SHELL", "/bin/true", 1);
        // A sheet printed by chance goes to a printer command that reads the
        // job and drops it, never to the machine's printer.
        const char* printer = std::getenv(std::string(printer_command_variable).c_str());
        if (printer != nullptr) old_printer_ = printer;
        setenv(std::string(printer_command_variable).c_str(), "dd of=/dev/null status=none", 1);
    }
    void TearDown() override {
        if (old_shell_.empty())
            unsetenv("SHELL");
        else
            setenv("SHELL", old_shell_.c_str(), 1);
        if (old_printer_.empty())
            unsetenv(std::string(printer_command_variable).c_str());
        else
            setenv(std::string(printer_command_variable).c_str(), old_printer_.c_str(), 1);
        HeadlessTest::TearDown();
    }
    // A data path the keys took out of the scratch directory (and that a
    // later File, New or Erase command would use) is put back.
    void keep_data_path_inside() {
        const std::string dir = scratch_.path().string();
        if (inside(text_of(calc_record.data_dir), dir) && inside(text_of(settings.data_path), dir)) return;
        set_text(calc_record.data_dir, home_);
        set_text(settings.data_path, home_);
    }
    ScratchDir scratch_;
    std::string home_;
    std::string old_shell_;
    std::string old_printer_;
};

TEST_F(KeystrokeSoak, RandomKeysNeitherCrashNorHang) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        keys.clear_keys();
        keys.push_key(key_esc);  // past the title screen
        startup();
        keep_data_path_inside();
        if (seed % 2 == 0) {
            // Half the runs start from a complete natural-gas tag, so the
            // keys reach the solvers, the limit checks and the results.
            CalcRecord& r = calc_record;
            r.mw_or_vapor = 17.4;
            r.base_prop = 0.998;
            r.flow_prop = 0.95;
            r.flow_pressure = 514.696;
            r.flow_temp = 519.67;
            r.viscosity = 0.011;
            r.k_or_fp = 1.3;
            r.flow_max = 1.0e6;
            r.flow_norm = 8.0e5;
            r.dp_max = 100.0;
            r.dp_norm = 64.0;
            r.pipe_id = 6.065;
        }
        constexpr int kKeys = 5000;
        // Most keys come after a pause, so a message's wait (which discards
        // keys typed ahead) takes only some of them.
        std::bernoulli_distribution typed_ahead(0.3);
        for (int i = 0; i < kKeys; ++i) {
            keys.push_key(random_key(rng));
            if (!typed_ahead(rng)) keys.push_key(HeadlessBackend::pause);
        }
        int steps = 0;
        try {
            for (;;) {
                if (running == 0) running = 1;  // an exit confirmed by chance: keep going
                main_loop_step(menu_bar);
                keep_data_path_inside();
                ++steps;
            }
        } catch (const HeadlessKeysExhausted&) {
        }
        EXPECT_GT(steps, kKeys / 20) << "seed " << seed << ": the keys reached the menus";
        EXPECT_EQ(keys.keys_left(), 0u) << "seed " << seed;
        // The record holds no value that is not a number after all that.
        const CalcRecord& r = calc_record;
        for (double v : {r.flow_max, r.flow_norm, r.dp_max, r.dp_norm, r.pipe_id, r.bore, r.beta,
                         r.disch_coef, r.exp_factor, r.reynolds})
            EXPECT_TRUE(std::isfinite(v)) << "seed " << seed;
    }
}

}  // namespace
