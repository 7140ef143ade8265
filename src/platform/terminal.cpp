#include "platform/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <string_view>

#include "platform/cell_diff.h"
#include "platform/cell_look.h"
#include "platform/cp437.h"
#include "platform/curses_include.h"
#include "platform/key_decode.h"
#include "platform/keys.h"
#include "platform/signals.h"

namespace {

constexpr std::string_view too_small_notice = "Please enlarge the window to at least 80 x 25";

uint64_t monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// --- What the crash handler may use: plain data, async-signal-safe calls. ---

int g_tty_in_fd = -1;
int g_tty_out_fd = -1;
termios g_saved_modes{};
bool g_have_saved_modes = false;
std::array<char, 256> g_reset_sequence{};
std::size_t g_reset_length = 0;

// stderr goes to an unlinked temporary file while the screen is up (what a
// library prints there would scribble over the screen) and is replayed on
// the restored terminal.
int g_saved_stderr = -1;
int g_captured_stderr = -1;

void capture_stderr() {
    if (g_saved_stderr >= 0 || !isatty(STDERR_FILENO)) return;
    std::FILE* f = std::tmpfile();
    if (f == nullptr) return;
    int fd = fcntl(fileno(f), F_DUPFD_CLOEXEC, 3);
    std::fclose(f);
    if (fd < 0) return;
    int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved < 0 || dup2(fd, STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        close(fd);
        return;
    }
    g_saved_stderr = saved;
    g_captured_stderr = fd;
}

// Async-signal-safe: only dup2, lseek, read, write and close.
void release_stderr() {
    if (g_saved_stderr < 0) return;
    dup2(g_saved_stderr, STDERR_FILENO);
    close(g_saved_stderr);
    g_saved_stderr = -1;
    if (lseek(g_captured_stderr, 0, SEEK_SET) == 0) {
        char buf[512];
        ssize_t n;
        while ((n = read(g_captured_stderr, buf, sizeof buf)) > 0)
            if (write(STDERR_FILENO, buf, static_cast<std::size_t>(n)) < 0) break;
    }
    close(g_captured_stderr);
    g_captured_stderr = -1;
}

bool has_capability(const char* name) {
    const char* s = tigetstr(name);
    return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

void append_capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
    std::size_t n = std::strlen(s);
    if (g_reset_length + n >= g_reset_sequence.size()) return;
    std::memcpy(g_reset_sequence.data() + g_reset_length, s, n);
    g_reset_length += n;
}

// After a crash: the saved terminal modes and the terminfo strings that end
// the attributes, show the cursor and leave the alternate screen.
void crash_restore() {
    if (g_have_saved_modes && g_tty_in_fd >= 0) tcsetattr(g_tty_in_fd, TCSANOW, &g_saved_modes);
    if (g_tty_out_fd >= 0 && g_reset_length > 0)
        [[maybe_unused]] ssize_t n = write(g_tty_out_fd, g_reset_sequence.data(), g_reset_length);
    release_stderr();
}

class TerminalBackend final : public Backend {
public:
    bool start(const char** why);
    void stop();

    void present(const VideoMemory& vm) override;
    int read_key(int timeout_ms) override;
    bool key_waiting() override;
    bool wait_for_key(int ms) override;
    void tone(int frequency_hz, int duration_ms) override;
    uint64_t now_ms() override { return monotonic_ms(); }
    void suspend() override;
    void resume() override;

private:
    void close_files();
    void set_up_colours();
    void set_up_narrow_glyphs();
    void pump_input();
    // Wait for input (or only for the clock, when with_input is false) and
    // act on signals; ms < 0 waits without limit.
    void wait(int ms, bool with_input);
    void handle_signals();
    void handle_resize();
    void show_too_small();
    // Key wait shared by read_key and wait_for_key: true when a key is
    // queued before timeout_ms (negative: no limit).
    bool wait_for_queued_key(int timeout_ms);

    SCREEN* screen_ = nullptr;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    bool own_files_ = false;
    KeyDecoder decoder_;
    std::deque<int> keys_;
    Palette palette_;
    ScreenCells shown_{};
    bool redraw_all_ = true;
    bool too_small_ = false;
    int cursor_visibility_ = -1;
    int idle_reads_ = 0;  // readable without input: a terminal that went away
    bool utf8_ = true;
    // Without UTF-8: each CP437 code as a character of the locale's own set
    // or a piece of the alternate character set, with its video attribute.
    struct NarrowCell {
        wchar_t ch;
        attr_t attrs;
    };
    std::array<NarrowCell, 256> narrow_{};
};

bool TerminalBackend::start(const char** why) {
    if (screen_ != nullptr) return true;
    auto fail = [&](const char* reason) {
        if (why != nullptr) *why = reason;
        close_files();
        return false;
    };
    // The cells are CP437, shown as Unicode on a UTF-8 terminal and in the
    // terminal's own character set otherwise (set_up_narrow_glyphs).  Only
    // the character type is taken from the environment: numbers are written
    // and read with the decimal point whatever the user's locale.
    std::setlocale(LC_CTYPE, "");
    utf8_ = locale_is_utf8();
    decoder_ = KeyDecoder(utf8_ ? KeyDecoder::HighBytes::utf8 : KeyDecoder::HighBytes::meta);

    int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty >= 0) {
        int out_fd = fcntl(tty, F_DUPFD_CLOEXEC, 3);
        in_ = fdopen(tty, "r");
        out_ = out_fd >= 0 ? fdopen(out_fd, "w") : nullptr;
        own_files_ = true;
        if (in_ == nullptr || out_ == nullptr) {
            if (in_ == nullptr) close(tty);
            if (out_ == nullptr && out_fd >= 0) close(out_fd);
            return fail("cannot open the terminal");
        }
    } else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        in_ = stdin;
        out_ = stdout;
        own_files_ = false;
    } else {
        return fail("not started from a terminal");
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return fail("TERM is not set");

    g_tty_in_fd = fileno(in_);
    g_tty_out_fd = fileno(out_);
    g_have_saved_modes = tcgetattr(g_tty_in_fd, &g_saved_modes) == 0;
    // Our handlers go in first, so curses installs none of its own for
    // these signals (it only takes signals that have no handler).
    signals_install(crash_restore);
    screen_ = newterm(nullptr, out_, in_);
    if (screen_ == nullptr) {
        signals_remove();
        return fail("the terminal type is not known");
    }
    set_term(screen_);
    if (!has_capability("cup")) {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
        signals_remove();
        return fail("the terminal cannot place the cursor");
    }

    // Raw mode: no signals from the keyboard (Ctrl-C, Ctrl-\ and Ctrl-Z are
    // keys), no flow control, no echo; function keys decoded by curses.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // A UTF-8 terminal delivers 8-bit bytes as they are; meta mode would
    // ask xterm to set the high bit for Alt, which UTF-8 input cannot carry.
    // Only a terminal without UTF-8 is asked for meta bytes.
    if (!utf8_) meta(stdscr, TRUE);
    set_escdelay(esc_delay_ms);
    set_up_colours();
    if (!utf8_) set_up_narrow_glyphs();

    g_reset_length = 0;
    append_capability("sgr0");
    append_capability("cnorm");
    append_capability("rmcup");

    capture_stderr();
    static bool at_exit_registered = false;
    if (!at_exit_registered) {
        std::atexit(terminal_backend_shutdown);
        at_exit_registered = true;
    }
    set_terminal_restore(terminal_backend_shutdown);

    keys_.clear();
    redraw_all_ = true;
    cursor_visibility_ = -1;
    handle_resize();
    return true;
}

// The alternate character set is known only once the terminal is set up
// (acs_map); a character the locale cannot encode falls back to ASCII.
void TerminalBackend::set_up_narrow_glyphs() {
    for (int code = 0; code < 256; ++code) {
        const NarrowGlyph g = narrow_glyph(static_cast<uint8_t>(code));
        NarrowCell& cell = narrow_[static_cast<std::size_t>(code)];
        if (g.acs != 0) {
            const chtype piece = NCURSES_ACS(g.acs);
            cell = {static_cast<wchar_t>(piece & A_CHARTEXT), static_cast<attr_t>(piece & A_ATTRIBUTES)};
            continue;
        }
        const auto own = static_cast<wchar_t>(cp437_unicode[static_cast<std::size_t>(code)]);
        char bytes[MB_LEN_MAX];
        std::mbstate_t state{};
        const bool encodable = std::wcrtomb(bytes, own, &state) != static_cast<std::size_t>(-1);
        cell = {encodable && wcwidth(own) == 1 ? own : static_cast<wchar_t>(g.ascii), A_NORMAL};
    }
}

// NO_COLOR set and not empty: the user asks for no colours (no-color.org).
bool no_color_asked() {
    const char* v = std::getenv("NO_COLOR");
    return v != nullptr && *v != '\0';
}

void TerminalBackend::set_up_colours() {
    palette_ = Palette{};
    if (no_color_asked() || !has_colors() || start_color() == ERR) return;
    palette_ = choose_palette(COLORS, COLOR_PAIRS);
    for (int pair = 1; pair < pair_count(palette_); ++pair) {
        PairColours c = pair_colours(pair, palette_);
        init_pair(static_cast<short>(pair), c.fg, c.bg);
    }
}

void TerminalBackend::close_files() {
    if (own_files_) {
        if (in_ != nullptr) std::fclose(in_);
        if (out_ != nullptr) std::fclose(out_);
    }
    in_ = out_ = nullptr;
    own_files_ = false;
    g_tty_in_fd = g_tty_out_fd = -1;
}

void TerminalBackend::stop() {
    if (screen_ == nullptr) return;
    set_terminal_restore(nullptr);
    werase(stdscr);
    wnoutrefresh(stdscr);
    doupdate();
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    if (g_have_saved_modes) tcsetattr(g_tty_in_fd, TCSANOW, &g_saved_modes);
    g_have_saved_modes = false;
    signals_remove();
    release_stderr();
    close_files();
}

void TerminalBackend::present(const VideoMemory& vm) {
    if (screen_ == nullptr) return;
    handle_signals();
    if (too_small_) return;
    if (palette_.alert_attr != alert_attribute()) {
        palette_.alert_attr = alert_attribute();
        redraw_all_ = true;
    }
    std::vector<CellRun> runs;
    if (redraw_all_) {
        for (int row = 1; row <= screen_rows; ++row) runs.push_back({row, 1, screen_cols});
    } else {
        runs = changed_runs(shown_, vm.cells);
    }
    std::array<cchar_t, screen_cols> line{};
    for (const CellRun& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            uint16_t cell = vm.at(run.row, run.col + i);
            CellLook look = cell_look(static_cast<uint8_t>(cell >> 8), palette_);
            attr_t attrs = A_NORMAL;
            if (look.bold) attrs |= A_BOLD;
            if (look.reverse) attrs |= A_REVERSE;
            if (look.underline) attrs |= A_UNDERLINE;
            if (look.dim) attrs |= A_DIM;
            wchar_t text[2] = {static_cast<wchar_t>(cp437_unicode[cell & 0xFF]), L'\0'};
            if (!utf8_) {
                const NarrowCell& narrow = narrow_[cell & 0xFF];
                text[0] = narrow.ch;
                attrs |= narrow.attrs;
            }
            setcchar(&line[static_cast<std::size_t>(i)], text, attrs, static_cast<short>(look.pair), nullptr);
        }
        mvwadd_wchnstr(stdscr, run.row - 1, run.col - 1, line.data(), run.count);
    }
    shown_ = vm.cells;
    redraw_all_ = false;

    // Cursor shape by its scan lines: 63 (or any start past the cell) hides
    // it, a tall one (the insert cursor, lines 2-12) is the block, the rest
    // (lines 11-12) the normal cursor.
    int visibility = vm.cursor_begin > 15 ? 0 : vm.cursor_end - vm.cursor_begin >= 4 ? 2 : 1;
    if (visibility != cursor_visibility_) {
        curs_set(visibility);
        cursor_visibility_ = visibility;
    }
    leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
    if (visibility != 0)
        wmove(stdscr, std::clamp(vm.cursor_row, 1, screen_rows) - 1, std::clamp(vm.cursor_col, 1, screen_cols) - 1);
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalBackend::show_too_small() {
    werase(stdscr);
    int width = std::min(static_cast<int>(too_small_notice.size()), COLS);
    int row = LINES / 2;
    int col = std::max(0, (COLS - width) / 2);
    mvwaddnstr(stdscr, row, col, too_small_notice.data(), width);
    curs_set(0);
    cursor_visibility_ = 0;
    leaveok(stdscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalBackend::handle_resize() {
    winsize ws{};
    if (ioctl(g_tty_out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    werase(stdscr);
    clearok(curscr, TRUE);
    redraw_all_ = true;
    too_small_ = LINES < screen_rows || COLS < screen_cols;
    if (too_small_) show_too_small();
    else present(video);
}

void TerminalBackend::handle_signals() {
    end_if_terminated();
    if (take_resize()) handle_resize();
}

void TerminalBackend::pump_input() {
    wtimeout(stdscr, 0);
    bool got = false;
    for (;;) {
        int c = wgetch(stdscr);
        if (c == ERR) break;
        got = true;
        uint64_t now = monotonic_ms();
        if (c == KEY_RESIZE) {
            handle_resize();
        } else if (c >= KEY_MIN) {
            const char* name = c > KEY_MAX ? keyname(c) : nullptr;
            decoder_.function_key(c, name != nullptr ? name : "", now);
        } else {
            decoder_.byte(static_cast<unsigned char>(c), now);
        }
    }
    idle_reads_ = got ? 0 : idle_reads_;
    decoder_.idle(monotonic_ms());
    DecodedKey k;
    while (decoder_.take(k)) {
        if (too_small_) continue;  // typed at a screen the user cannot see: dropped
        if (k.kind == DecodedKey::Kind::refused) beep();  // a character CP437 does not have
        else keys_.push_back(k.code);
    }
}

void TerminalBackend::wait(int ms, bool with_input) {
    std::array<pollfd, 2> fds{};
    nfds_t n = 0;
    if (signal_wake_fd() >= 0) fds[n++] = {signal_wake_fd(), POLLIN, 0};
    std::size_t input_slot = n;
    if (with_input) fds[n++] = {g_tty_in_fd, POLLIN, 0};
    int r = poll(fds.data(), n, ms);
    if (r > 0) {
        if (input_slot > 0 && (fds[0].revents & POLLIN)) signals_drain();
        if (with_input) {
            short ev = fds[input_slot].revents;
            // A terminal that has gone away reports hang-up, or stays
            // readable without giving input: end as on SIGHUP.
            if ((ev & (POLLHUP | POLLERR | POLLNVAL)) != 0 || ((ev & POLLIN) != 0 && ++idle_reads_ > 1000))
                restore_terminal_and_exit(128 + SIGHUP);
        }
    }
    handle_signals();
}

bool TerminalBackend::wait_for_queued_key(int timeout_ms) {
    uint64_t start = monotonic_ms();
    for (;;) {
        pump_input();
        if (!keys_.empty()) return true;
        uint64_t now = monotonic_ms();
        int left = -1;
        if (timeout_ms >= 0) {
            uint64_t elapsed = now - start;
            if (elapsed >= static_cast<uint64_t>(timeout_ms)) return false;
            left = timeout_ms - static_cast<int>(elapsed);
        }
        int settle = decoder_.wait_limit_ms(now);
        if (settle >= 0 && (left < 0 || settle < left)) left = settle;
        wait(left, true);
    }
}

int TerminalBackend::read_key(int timeout_ms) {
    present(video);
    if (!wait_for_queued_key(timeout_ms)) return key_none;
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

bool TerminalBackend::key_waiting() {
    if (screen_ == nullptr) return false;
    handle_signals();
    pump_input();
    return !keys_.empty();
}

bool TerminalBackend::wait_for_key(int ms) {
    present(video);
    return wait_for_queued_key(std::max(ms, 0));
}

void TerminalBackend::tone(int, int duration_ms) {
    // A terminal has no speaker to tune: the error beeps (100 ms and more)
    // ring the bell, clicks are silent.  The duration is waited all the
    // same, as the speaker took that long; keys typed meanwhile stay queued.
    present(video);
    if (duration_ms >= 100) beep();
    uint64_t end = monotonic_ms() + static_cast<uint64_t>(std::max(duration_ms, 0));
    for (uint64_t now = monotonic_ms(); now < end; now = monotonic_ms())
        wait(static_cast<int>(end - now), false);
}

void TerminalBackend::suspend() {
    if (screen_ == nullptr) return;
    def_prog_mode();
    curs_set(1);
    endwin();
    release_stderr();
    signals_set_suspended(true);
}

void TerminalBackend::resume() {
    if (screen_ == nullptr) return;
    signals_set_suspended(false);
    capture_stderr();
    reset_prog_mode();
    cursor_visibility_ = -1;
    handle_resize();
}

TerminalBackend g_terminal;

}  // namespace

Backend* terminal_backend_start(const char** why) {
    if (!g_terminal.start(why)) return nullptr;
    return &g_terminal;
}

void terminal_backend_shutdown() {
    if (&backend() == &g_terminal) set_backend(nullptr);
    g_terminal.stop();
}
