#include "messages/critical_error.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "config/settings.h"
#include "messages/message_collector.h"
#include "messages/message_layout.h"
#include "messages/messages.h"
#include "platform/platform.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

struct SystemError {
    int code;
    int number;
    std::string_view message;   // centred on row 12; %c is the drive letter
    bool abort_retry;           // second line "A)BORT, R)ETRY" at row 13, column 33
    int left, right;            // window columns; rows are 10 to 14
};

constexpr std::string_view any_key_line = "HIT ANY KEY TO CONTINUE =>";
constexpr std::string_view abort_retry_line = "A)BORT, R)ETRY";

constexpr std::array<SystemError, 5> system_errors{{
    {critical_write_protected, 1, "Disk write-protected!", false, 26, 55},
    {critical_not_ready, 2, "Drive %c: not ready!", true, 27, 53},
    {critical_unknown_media, 3, "Unknown disk media!", false, 26, 55},
    {critical_write_fault, 4, "Printer not ready!", true, 26, 55},
    {critical_general_failure, 5, "General failure reading drive %c:!", true, 22, 58},
}};

constexpr int window_top = 10, window_bottom = 14;
constexpr int message_row = 12, prompt_row = 13, prompt_col = 33;
constexpr int frame_single = 1;
constexpr int title_centred_without_tees = 6;

// The errno values of failed file and printer operations that are device
// errors, and the critical code each stands for.
struct ErrnoCode {
    int err;
    int code;
};
constexpr std::array<ErrnoCode, 3> errno_codes{{
    {EROFS, critical_write_protected},
    {EIO, critical_general_failure},
    {EPIPE, critical_write_fault},
}};

const SystemError* find_system_error(int code) {
    for (const SystemError& s : system_errors)
        if (s.code == code) return &s;
    return nullptr;
}

int centred_col(std::string_view text) { return (screen_cols - static_cast<int>(text.size())) / 2 + 1; }

// The program ends the way a normal exit does: screen cleared, normal
// cursor, terminal given back.
[[noreturn]] void abort_program() {
    clear_screen();
    set_csr_size(11, 12);
    present_screen();
    restore_terminal_and_exit(1);
}

}  // namespace

CriticalAnswer critical_error_handler(int device_word, int code) {
    const int drive = device_word & 0xFF;
    const SystemError* s = find_system_error(code);
    message_log_record(MessageFamily::system_error, s != nullptr ? s->number : 0,
                       {static_cast<double>(code), static_cast<double>(drive)});
    if (s == nullptr) return CriticalAnswer::fail;

    const char letter[2] = {static_cast<char>('A' + drive), '\0'};
    const std::array<MessageArg, 1> args{std::string_view(letter)};
    std::size_t next = 0;
    const std::string text = format_message_text(s->message, args, next);
    // Nobody to answer (a command for scripts, a batch): the message is kept
    // with the others and the operation fails, as after abort, but the
    // program goes on to report it.
    if (MessageCollector* c = active_message_collector()) {
        c->add({MessageFamily::system_error, s->number, message_title(MessageFamily::system_error, s->number), {text}});
        return CriticalAnswer::fail;
    }
    const int attr = settings.attr_alert;

    Window w;
    window_dn(frame_single, w, window_top, s->left, window_bottom, s->right, attr, true);
    window_title(title_centred_without_tees, w, message_title(MessageFamily::system_error, s->number), attr);
    put_text(text, message_row, centred_col(text), attr);
    if (!s->abort_retry) {
        put_text(any_key_line, prompt_row, centred_col(any_key_line), attr);
        get_key();
        window_up(w);
        return CriticalAnswer::retry;
    }
    put_text(abort_retry_line, prompt_row, prompt_col, attr);
    for (;;) {
        const int key = get_key();
        if (key == 'R' || key == 'r') {
            window_up(w);
            return CriticalAnswer::retry;
        }
        if (key == 'A' || key == 'a') {
            window_up(w);
            abort_program();
        }
    }
}

bool critical_error_for_errno(int err, int drive) {
    for (const ErrnoCode& m : errno_codes) {
        if (m.err != err) continue;
        const bool retry = critical_error_handler(drive, m.code) == CriticalAnswer::retry;
        // A read-only file system does not become writable by a key press;
        // answering retry would hold the user in the dialog for ever.
        return retry && m.code != critical_write_protected;
    }
    return false;
}
