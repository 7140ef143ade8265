// Showing the catalogue's messages: the alert tone, a shadowed window sized
// to the text, the title in the top border, the lines, a wait that a key ends
// early, and the screen given back.
#include "messages/messages.h"

#include <array>

#include "config/settings.h"
#include "config/units.h"
#include "messages/message_catalogue.h"
#include "messages/message_collector.h"
#include "messages/message_layout.h"
#include "record/calc_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int alert_tone_hz = 10;
constexpr int alert_tone_ms = 250;
constexpr int title_centred_without_tees = 6;
constexpr int errno_out_of_memory = 12;  // shown as the "Not enough DOS memory" DOS error

struct DisplayValue {
    double value;
    std::string label;
};

// Pipe sizes: the pipe dimension unit of the current system.
DisplayValue pipe_size(double inches) { return {to_display(q_pipe, inches), unit_label(q_pipe)}; }


// Keeps a message in the collector in force, with its lines as shown.
void collect(MessageCollector& c, MessageFamily family, int number, const MessageLayout& layout) {
    CollectedMessage m{family, number, message_title(family, number), {}};
    for (const PlacedLine& line : layout.lines) {
        std::string text = line.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        const auto first = text.find_first_not_of(' ');
        m.lines.push_back(first == std::string::npos ? std::string() : text.substr(first));
    }
    c.add(std::move(m));
}

void show_message(MessageFamily family, int number, std::span<const MessageArg> args = {}) {
    const MessageEntry* entry = find_message(family, number);
    if (MessageCollector* c = active_message_collector()) {
        if (entry != nullptr) collect(*c, family, number, layout_message(*entry, args));
        return;
    }
    tone(alert_tone_hz, alert_tone_ms);
    if (entry == nullptr) return;

    const MessageLayout layout = layout_message(*entry, args);
    const int attr = settings.attr_alert;
    const int box_attr = (entry->options & msg_fixed_box) != 0 ? fixed_box_attr : attr;
    if ((entry->options & msg_clears_screen) != 0) clear_screen();

    Window w;
    const MessageExtent& e = layout.extent;
    window_dn(entry->frame, w, e.top, e.left, e.bottom, e.right, box_attr, true);
    window_title(title_centred_without_tees, w, message_title(family, number), attr);
    for (const PlacedLine& line : layout.lines) put_text(line.text, line.row, line.col, attr);
    if ((entry->options & msg_key_first) != 0) get_key();
    delay_ms(entry->wait_ms);
    window_up(w);
}

void show_line_size(int number, double size) {
    message_log_record(MessageFamily::warning, number, {size});
    const DisplayValue shown = pipe_size(size);
    const std::array<MessageArg, 2> args{shown.value, std::string_view(shown.label)};
    show_message(MessageFamily::warning, number, args);
}

void show_reynolds(int number, double limit, const char* kind) {
    const char* k = kind != nullptr ? kind : "";
    message_log_record(MessageFamily::warning, number, {limit}, k);
    const std::array<MessageArg, 3> args{k, limit, calc_record.reynolds};
    show_message(MessageFamily::warning, number, args);
}

// ERROR #20 to #23: the vapour pressure against the base or flowing pressure,
// both absolute, in the current pressure unit.
void show_vapor_error(int number, double vp, double pressure) {
    message_log_record(MessageFamily::error, number, {vp});
    const std::string label = absolute_pressure_label();
    const std::array<MessageArg, 4> args{to_display(q_pressure, vp), std::string_view(label),
                                         to_display(q_pressure, pressure), std::string_view(label)};
    show_message(MessageFamily::error, number, args);
}

}  // namespace

void show_warning(int n) {
    message_log_record(MessageFamily::warning, n);
    // The two catalogue warnings whose values come from the record.
    if (n == 8) {
        const std::array<MessageArg, 1> args{calc_record.reynolds};
        show_message(MessageFamily::warning, n, args);
    } else if (n == 26) {
        const std::array<MessageArg, 1> args{text_of(calc_record.tag)};
        show_message(MessageFamily::warning, n, args);
    } else {
        show_message(MessageFamily::warning, n);
    }
}

void show_error(int n) {
    message_log_record(MessageFamily::error, n);
    show_message(MessageFamily::error, n);
}

void show_dos_error(int code) {
    message_log_record(MessageFamily::dos_error, code);
    show_message(MessageFamily::dos_error, dos_error_number(code));
}

void install_window_memory_alert() {
    set_window_memory_alert([] { show_dos_error(errno_out_of_memory); });
}

void warn_min_line_size(double size) { show_line_size(2, size); }
void warn_max_line_size(double size) { show_line_size(3, size); }

void warn_beta_range(double low, double high) {
    message_log_record(MessageFamily::warning, 4, {low, high});
    const std::array<MessageArg, 3> args{low, high, calc_record.beta};
    show_message(MessageFamily::warning, 4, args);
}

void warn_min_reynolds(double limit, const char* kind) { show_reynolds(6, limit, kind); }
void warn_max_reynolds(double limit, const char* kind) { show_reynolds(7, limit, kind); }

void warn_max_beta(double limit) {
    message_log_record(MessageFamily::warning, 12, {limit});
    const std::array<MessageArg, 2> args{limit, calc_record.beta};
    show_message(MessageFamily::warning, 12, args);
}

void error_base_vapor_low(double vp) { show_vapor_error(20, vp, calc_record.base_pressure); }
void error_flow_vapor_low(double vp) { show_vapor_error(21, vp, calc_record.flow_pressure); }
void error_base_vapor_high(double vp) { show_vapor_error(22, vp, calc_record.base_pressure); }
void error_flow_vapor_high(double vp) { show_vapor_error(23, vp, calc_record.flow_pressure); }

void error_check_file(const char* name) {
    const char* n = name != nullptr ? name : "";
    message_log_record(MessageFamily::error, 36, {}, n);
    const std::array<MessageArg, 1> args{n};
    show_message(MessageFamily::error, 36, args);
}

void warn_import_failed(const char* tag, const char* reason) {
    const char* t = tag != nullptr ? tag : "";
    message_log_record(MessageFamily::warning, 26, {}, t);
    const std::array<MessageArg, 2> args{t, reason != nullptr ? reason : ""};
    show_message(MessageFamily::warning, 26, args);
}

void error_missing_database(const std::vector<std::string>& places) {
    message_log_record(MessageFamily::error, 24);
    // Room from column 18 to the frame: a longer path is shown by its end,
    // where the file and its directory are.
    constexpr std::size_t room = 58;
    std::array<std::string, 3> shown;
    for (std::size_t i = 0; i < shown.size() && i < places.size(); ++i)
        shown[i] = places[i].size() <= room ? places[i] : "..." + places[i].substr(places[i].size() - room + 3);
    const std::array<MessageArg, 3> args{std::string_view(shown[0]), std::string_view(shown[1]),
                                         std::string_view(shown[2])};
    show_message(MessageFamily::error, 24, args);
}

void error_project_in_use(const std::string& holder) {
    message_log_record(MessageFamily::error, 40, {}, holder);
    const std::array<MessageArg, 1> args{std::string_view(holder)};
    show_message(MessageFamily::error, 40, args);
}

void error_not_openable_project(const std::string& what) {
    message_log_record(MessageFamily::error, 41, {}, what);
    const std::array<MessageArg, 1> args{std::string_view(what)};
    show_message(MessageFamily::error, 41, args);
}

void error_project_path_too_long(int length, int limit) {
    message_log_record(MessageFamily::error, 42, {static_cast<double>(length), static_cast<double>(limit)});
    const std::array<MessageArg, 2> args{static_cast<double>(length), static_cast<double>(limit)};
    show_message(MessageFamily::error, 42, args);
}
