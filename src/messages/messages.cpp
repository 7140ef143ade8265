// Showing the catalogue's messages: the alert tone, a shadowed window sized
// to the text, the title in the top border, the lines, a wait that a key ends
// early, and the screen given back.
#include "messages/messages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "config/units.h"
#include "messages/message_catalogue.h"
#include "messages/message_collector.h"
#include "messages/message_layout.h"
#include "record/calculation_record.h"
#include "record/fixed_text.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

constexpr int alert_tone_hz = 10;
constexpr int alert_tone_ms = 250;
constexpr int title_centred_without_tees = 6;
constexpr int errno_out_of_memory = 12;  // shown as the "Not enough DOS memory" DOS error

constexpr MessageFamily W = MessageFamily::warning;
constexpr MessageFamily E = MessageFamily::error;

// How the values a message carries become the values its lines show, and
// which of them the test log keeps.
enum class ValueShape : int8_t {
    none,
    line_size,       // a pipe size, shown in the pipe dimension unit with its label
    beta_range,      // low, high, the calculated beta
    reynolds,        // the kind text, the limit, the calculated Reynolds number
    reynolds_only,   // the calculated Reynolds number
    max_beta,        // the largest beta, the calculated beta
    pressure_ratio,  // the least p2/p1 of the standard, the calculated p2/p1
    vapor_pressure,  // two absolute pressures in the pressure unit with its label
    text,            // one text (a file name, a component, a quantity, a process)
    count,           // one whole number
    two_counts,      // two whole numbers
    tag_and_reason,  // two texts in one: the tag, a NUL byte, the reason (tag_and_reason_text)
};

struct ShapeRow {
    MessageFamily family;
    int number;
    ValueShape shape;
};

constexpr ShapeRow kShapes[] = {
    {W, 2, ValueShape::line_size},       {W, 3, ValueShape::line_size},   {W, 4, ValueShape::beta_range},
    {W, 6, ValueShape::reynolds},        {W, 7, ValueShape::reynolds},    {W, 8, ValueShape::reynolds_only},
    {W, 12, ValueShape::max_beta},       {W, 26, ValueShape::tag_and_reason},
    {E, 20, ValueShape::vapor_pressure}, {E, 21, ValueShape::vapor_pressure},
    {E, 22, ValueShape::vapor_pressure}, {E, 23, ValueShape::vapor_pressure},
    {E, 36, ValueShape::text},           {W, 29, ValueShape::vapor_pressure},
    {W, 31, ValueShape::pressure_ratio}, {W, 27, ValueShape::text},       {W, 28, ValueShape::count},
    {E, 38, ValueShape::text},           {E, 39, ValueShape::text},       {E, 40, ValueShape::text},
    {E, 41, ValueShape::text},           {E, 42, ValueShape::two_counts},
};

// The one text of a message that shows two: CalcMessage carries a single
// text, so the two are kept in it apart by a NUL byte, which no text of the
// program holds (they come as C strings).
constexpr char text_separator = '\0';

std::string tag_and_reason_text(std::string_view tag, std::string_view reason) {
    std::string t(tag);
    t.push_back(text_separator);
    t.append(reason);
    return t;
}

ValueShape shape_of(const CalcMessage& m) {
    for (const ShapeRow& row : kShapes)
        if (row.family == m.family && row.number == m.number) return row.shape;
    return ValueShape::none;
}

// The values of one message as its lines show them, and as the test log
// records them.
class ShownValues {
public:
    explicit ShownValues(const CalcMessage& m) {
        const auto& v = m.values;
        switch (shape_of(m)) {
        case ValueShape::none: break;
        case ValueShape::line_size:
            label_ = unit_label(q_pipe);
            set({to_display(q_pipe, v[0]), std::string_view(label_)});
            logged_ = {v[0]};
            break;
        case ValueShape::beta_range:
            set({v[0], v[1], v[2]});
            logged_ = {v[0], v[1]};
            break;
        case ValueShape::reynolds:
            set({std::string_view(m.text), v[0], v[1]});
            logged_ = {v[0]};
            logged_text_ = m.text;
            break;
        case ValueShape::reynolds_only: set({v[0]}); break;
        case ValueShape::max_beta:
            set({v[0], v[1]});
            logged_ = {v[0]};
            break;
        case ValueShape::pressure_ratio:
            set({v[0], v[1]});
            logged_ = {v[0], v[1]};
            break;
        case ValueShape::vapor_pressure:
            label_ = absolute_pressure_label();
            set({to_display(q_pressure, v[0]), std::string_view(label_), to_display(q_pressure, v[1]),
                 std::string_view(label_)});
            logged_ = {v[0]};
            break;
        case ValueShape::text:
            set({std::string_view(m.text)});
            logged_text_ = m.text;
            break;
        case ValueShape::count:
            set({v[0]});
            logged_ = {v[0]};
            break;
        case ValueShape::two_counts:
            set({v[0], v[1]});
            logged_ = {v[0], v[1]};
            break;
        case ValueShape::tag_and_reason: {
            const std::string_view both = m.text;
            const std::size_t cut = std::min(both.find(text_separator), both.size());
            const std::string_view tag = both.substr(0, cut);
            set({tag, cut < both.size() ? both.substr(cut + 1) : std::string_view()});
            logged_text_ = std::string(tag);
            break;
        }
        }
    }
    ShownValues(const ShownValues&) = delete;
    ShownValues& operator=(const ShownValues&) = delete;

    std::span<const MessageArg> args() const { return {args_.data(), count_}; }
    void log(const CalcMessage& m) const { message_log_record(m.family, m.number, logged_, logged_text_); }

private:
    void set(std::initializer_list<MessageArg> args) {
        for (const MessageArg& a : args) args_[count_++] = a;
    }

    std::string label_;  // the unit label the args point at
    std::array<MessageArg, 4> args_{0.0, 0.0, 0.0, 0.0};
    std::size_t count_ = 0;
    std::vector<double> logged_;
    std::string logged_text_;
};

// The catalogue number a message is shown under: a DOS ERROR carries its
// run-time error code.
int shown_number(const CalcMessage& m) {
    return m.family == MessageFamily::dos_error ? dos_error_number(m.number) : m.number;
}

MessageText text_of_layout(MessageFamily family, int number, const MessageLayout& layout) {
    MessageText m{family, number, message_title(family, number), {}};
    for (const PlacedLine& line : layout.lines) {
        std::string text = line.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        const auto first = text.find_first_not_of(' ');
        m.lines.push_back(first == std::string::npos ? std::string() : text.substr(first));
    }
    return m;
}

void show_message(MessageFamily family, int number, std::span<const MessageArg> args = {}) {
    const MessageEntry* entry = find_message(family, number);
    if (MessageCollector* c = active_message_collector()) {
        if (entry != nullptr) c->add(text_of_layout(family, number, layout_message(*entry, args)));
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

}  // namespace

std::string MessageText::text() const {
    std::string out;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!out.empty()) out.push_back(' ');
        out += line;
    }
    return out;
}

void show_calc_message(const CalcMessage& m) {
    const ShownValues values(m);
    values.log(m);
    show_message(m.family, shown_number(m), values.args());
}

void show_calc_messages(const CalcMessages& messages) {
    for (const CalcMessage& m : messages) show_calc_message(m);
}

MessageText message_text(const CalcMessage& m) {
    const int number = shown_number(m);
    const MessageEntry* entry = find_message(m.family, number);
    if (entry == nullptr) return {m.family, number, message_title(m.family, number), {}};
    const ShownValues values(m);
    return text_of_layout(m.family, number, layout_message(*entry, values.args()));
}

void show_warning(int n) { show_calc_message(calc_warning(n)); }

void show_error(int n) { show_calc_message(calc_error(n)); }

void show_dos_error(int code) { show_calc_message({MessageFamily::dos_error, code}); }

void install_window_memory_alert() {
    set_window_memory_alert([] { show_dos_error(errno_out_of_memory); });
}

void warn_min_line_size(double size) { show_calc_message(calc_warning(2, {size})); }
void warn_max_line_size(double size) { show_calc_message(calc_warning(3, {size})); }

void warn_beta_range(double low, double high) { show_calc_message(calc_warning(4, {low, high, calc_record.beta})); }

void warn_min_reynolds(double limit, const char* kind) {
    show_calc_message(calc_warning(6, {limit, calc_record.reynolds}, kind != nullptr ? kind : ""));
}
void warn_max_reynolds(double limit, const char* kind) {
    show_calc_message(calc_warning(7, {limit, calc_record.reynolds}, kind != nullptr ? kind : ""));
}

void warn_max_beta(double limit) { show_calc_message(calc_warning(12, {limit, calc_record.beta})); }

void error_base_vapor_low(double vp) { show_calc_message(calc_error(20, {vp, calc_record.base_pressure})); }
void error_flow_vapor_low(double vp) { show_calc_message(calc_error(21, {vp, calc_record.flow_pressure})); }
void error_base_vapor_high(double vp) { show_calc_message(calc_error(22, {vp, calc_record.base_pressure})); }
void error_flow_vapor_high(double vp) { show_calc_message(calc_error(23, {vp, calc_record.flow_pressure})); }

void error_steam_range(std::string_view formulation, double t_min, double t_mid, double p_mid, double t_max,
                       double p_max) {
    message_log_record(MessageFamily::error, 45, {t_min, t_mid, p_mid, t_max, p_max}, std::string(formulation));
    const std::string t_unit = temp_label();
    const std::string p_unit = absolute_pressure_label();
    // The limits are absolute pressures and temperatures on the shown scale.
    const std::array<MessageArg, 10> args{formulation,
                                          temp_to_display(t_min),
                                          temp_to_display(t_mid),
                                          std::string_view(t_unit),
                                          to_display(q_pressure, p_mid),
                                          std::string_view(p_unit),
                                          temp_to_display(t_max),
                                          std::string_view(t_unit),
                                          to_display(q_pressure, p_max),
                                          std::string_view(p_unit)};
    show_message(MessageFamily::error, 45, args);
}

void error_check_file(const char* name) {
    CalcMessage m = calc_error(36);
    m.text = name != nullptr ? name : "";
    show_calc_message(m);
}

void warn_import_failed(const char* tag, const char* reason) {
    show_calc_message(calc_warning(26, {}, tag_and_reason_text(tag != nullptr ? tag : "", reason != nullptr ? reason : "")));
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

void error_project_in_use(const std::string& holder) { show_calc_message(calc_error(40, {}, holder)); }
void error_not_openable_project(const std::string& what) { show_calc_message(calc_error(41, {}, what)); }
void error_project_path_too_long(int length, int limit) {
    show_calc_message(calc_error(42, {static_cast<double>(length), static_cast<double>(limit)}));
}

void error_not_natural_gas_component(const char* name) {
    show_calc_message(calc_error(38, {}, name != nullptr ? name : ""));
}
void error_no_physical_density(const char* where) { show_calc_message(calc_error(39, {}, where != nullptr ? where : "")); }
void warn_natural_gas_range(const char* quantity) {
    show_calc_message(calc_warning(27, {}, quantity != nullptr ? quantity : ""));
}
void warn_mixture_file_full(int components) { show_calc_message(calc_warning(28, {static_cast<double>(components)})); }

