// Start-up, main loop and shutdown.
#include "shell/startup.h"

#include <cstdio>
#include <string>

#include "config/settings.h"
#include "dialogs/natural_gas_analysis.h"
#include "dialogs/pipe_id_dialog.h"
#include "messages/messages.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/file_prompts.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "shell/main_screen.h"
#include "shell/main_screen_redraw.h"
#include "shell/script_commands.h"
#include "platform/program_title.h"
#include "shell/startup_configuration.h"
#include "shell/today.h"

namespace {

// The trailing blank keeps repeats apart when the pattern fills the screen. The text is 12
// characters, so on an 80-column screen each row starts 8 characters further into it than the row
// above.
constexpr std::string_view title_pattern = "Quorvel 1.0 ";

// Clears the working texts the record carries outside its stored blocks.
void clear_working_texts() {
    // These texts survive a new record's defaults unless cleared here. The configuration step
    // expects net_dir and data_dir to be empty when it starts, and the list separator gets a comma
    // instead of an empty text.
    CalcRecord& r = calc_record;
    set_text(r.net_dir, "");
    set_text(r.list_separator, ",");
    set_text(r.data_dir, "");
    out_file_name.clear();
    set_text(r.meter_mat_name, "");
    set_text(r.pipe_mat_name, "");
    set_text(r.meter_type_name, "");
}

}  // namespace

void show_title_screen() {
    bkg_screen(title_pattern, settings.bkg_color, 1);
    Window w;
    window_dn(2, w, 7, 14, 18, 66, settings.attr_alert, true);
    print_centered(11, settings.attr_alert, "%.*s", static_cast<int>(product_name.size()), product_name.data());
    print_centered(12, settings.attr_alert, "%.*s", static_cast<int>(program_title.size()), program_title.data());
    print_centered(13, settings.attr_alert, "%.*s", static_cast<int>(program_subtitle.size()),
                   program_subtitle.data());
    put_csr(9, 28);
    const std::string typed = " " + std::string(maker_name) + " ";
    for (char c : typed) {
        // The cast keeps character codes above 127 from turning negative where char is signed.
        put_char_adv(static_cast<unsigned char>(c), settings.attr_alert);
        tone(800, 0);
        delay_ms(25);
    }
    delay_ms(4000);
    window_up(w);
}

void startup() {
    install_window_memory_alert();
    running = 1;
    clear_working_texts();
    set_csr_size(63, 0);
    // Comes after clear_working_texts, whose empty directories it relies on, and before the lines
    // below that read settings, such as the alert attribute and the title screen colours.
    load_startup_configuration();  // settings, shared configuration, data directory
    set_alert_attribute(settings.attr_alert);
    set_record_date_today();
    record_new_defaults();
    check_natural_gas_database();  // the records of the natural-gas components
    show_title_screen();
    if (backend().key_waiting()) get_key();
    clear_screen();
    create_menu_bar();
    // Looks up the diameter and schedule that record_new_defaults has just set, so it must follow
    // that call and precede the redraw that shows the pipe. For the default 2 in. STD pipe this
    // gives 2.067.
    lookup_pipe_id(calc_record.nominal_pipe_dia, calc_record.schedule);  // the default pipe
    draw_main_frame();
    redraw_main_screen();
}

void shutdown() {
    clear_screen();
    set_csr_size(11, 12);
    present_screen();
}

int quorvel_main(int argc, const char* const* argv) {
    const CommandLine what = parse_command_line(argc, argv);
    // Script and one-shot commands return before the terminal is taken over, so their output goes
    // to plain stdout and stderr.
    if (what == CommandLine::script) return run_script_command(argc, argv, stdout, stderr);
    if (what != CommandLine::run) return answer_command_line(what, stdout, stderr);
    const char* why = nullptr;
    Backend* terminal = terminal_backend_start(&why);
    if (terminal == nullptr) {
        std::fprintf(stderr, "quorvel: %s\n", why != nullptr ? why : "no usable terminal");
        return 1;
    }
    set_backend(terminal);
    startup();
    run_main_loop();
    shutdown();
    // The backend is detached before the terminal is shut down, so no screen call can reach it
    // afterwards.
    set_backend(nullptr);
    terminal_backend_shutdown();
    return 0;
}
