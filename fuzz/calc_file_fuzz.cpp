// Fuzz target: any input is offered as a calculation file.  What the reader
// accepts must be safe for the main screen and the Calculate command: no
// crash, no sanitizer report, no hang, and no number on the screen that is
// not finite.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "config/settings.h"
#include "platform/platform.h"
#include "record/calc_file.h"
#include "record/calculation_record.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "shell/sizing_driver.h"

namespace {

// "nan" or "inf" anywhere on the screen: a non-finite value was printed.
bool screen_shows_non_finite() {
    for (int row = 1; row <= screen_rows; ++row) {
        std::string text;
        for (int col = 1; col <= screen_cols; ++col)
            text.push_back(static_cast<char>(std::tolower(video.at(row, col) & 0xFF)));
        if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
            std::fprintf(stderr, "row %d: %s\n", row, text.c_str());
            return true;
        }
    }
    return false;
}

// The record's texts that the main screen shows lose their letter n, so
// that "nan" or "inf" on the screen can only come from a number.
template <std::size_t N>
void drop_n(char (&text)[N]) {
    for (char& c : text)
        if (c == 'n' || c == 'N') c = 'X';
}

void drop_n_from_shown_texts(CalcRecord& r) {
    drop_n(r.tag);
    drop_n(r.service);
    drop_n(r.line);
    drop_n(r.fluid_name);
    drop_n(r.meter_desc);
    drop_n(r.tap_desc);
    drop_n(r.schedule);
    drop_n(r.calc_date);
    drop_n(r.calc_by);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // No backend: every wait ends at once and every key read is Esc, so the
    // messages of the calculation come and go.
    set_backend(nullptr);
    settings_defaults();
    record_new_defaults();
    if (decode_calc_file(std::span<const uint8_t>(data, size), calc_record) != CalcFileStatus::ok) return 0;
    last_flow_equation = calc_record.flow_equation;
    if (!calc_values_valid(calc_record)) std::abort();
    drop_n_from_shown_texts(calc_record);

    draw_main_frame();
    redraw_main_screen();
    if (screen_shows_non_finite()) std::abort();
    run_calculation();
    redraw_main_screen();
    if (screen_shows_non_finite()) std::abort();
    return 0;
}
