#include "testing/headless_fixture.h"

#include "config/options_file.h"
#include "config/settings.h"
#include "messages/messages.h"
#include "record/calculation_record.h"

void HeadlessTest::SetUp() {
    set_backend(&keys);
    video = VideoMemory{};
    for (auto& c : video.cells) c = 0x0720;
    settings_defaults();
    // A record of its own: what an earlier test left (data-sheet texts the
    // new-record defaults do not touch) does not reach this one.
    calc_record = CalcRecord{};
    record_new_defaults();
    saved_flag = calc_since_print = fluid_since_print = 0;
    message_log_enable(true);
    install_window_memory_alert();  // as start-up does
    reload_options();               // quorvel.opt as the current directory has it
}

void HeadlessTest::TearDown() {
    message_log_enable(false);
    set_backend(nullptr);
    reload_options();  // no setting a test changed reaches the next one
}

std::size_t messages_raised() { return message_log().size(); }

std::string row_text(int row) { return row_text(row, 1, screen_cols); }

std::string row_text(int row, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s.push_back(static_cast<char>(video.at(row, c) & 0xFF));
    return s;
}

int cell_attr(int row, int col) { return video.at(row, col) >> 8; }

std::array<uint16_t, screen_rows * screen_cols> screen_cells() { return video.cells; }
