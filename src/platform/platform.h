// The platform layer: what stands in for text video memory, the BIOS
// keyboard, the PC speaker and the millisecond clock.
//
// The program writes into `video` (80 x 25 cells: character in the low byte,
// CP437; attribute in the high byte) and the cursor state.  A backend shows
// that array whenever the program waits (for a key, in a delay, in a tone)
// and delivers decoded key codes (platform/keys.h).  Two backends exist: the
// terminal (ncursesw) and headless (tests: scripted keys, virtual clock).
// Nothing above platform/ includes a curses header.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

struct VideoMemory {
    std::array<uint16_t, screen_rows * screen_cols> cells{};
    int cursor_row = 1;      // 1-based
    int cursor_col = 1;
    int cursor_begin = 11;   // scan lines; 63 hides the cursor
    int cursor_end = 12;

    uint16_t& at(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * screen_cols + (col - 1))]; }
    uint16_t at(int row, int col) const { return cells[static_cast<std::size_t>((row - 1) * screen_cols + (col - 1))]; }
};

extern VideoMemory video;

class Backend {
public:
    virtual ~Backend() = default;
    // Show the video memory and the cursor (only what changed).
    virtual void present(const VideoMemory& vm) = 0;
    // Wait up to timeout_ms (negative: without limit) for a key and return
    // its code, or key_none when none came in time.
    virtual int read_key(int timeout_ms) = 0;
    // True when a key is waiting to be read.
    virtual bool key_waiting() = 0;
    // Wait up to ms milliseconds; returns early, true, when a key arrives
    // (the key stays waiting).
    virtual bool wait_for_key(int ms) = 0;
    // Sound a tone of the given frequency and duration and wait it out.
    virtual void tone(int frequency_hz, int duration_ms) = 0;
    // Milliseconds of a monotonic clock.
    virtual uint64_t now_ms() = 0;
    // Give the terminal back for a program run in the foreground (the
    // shell): normal modes, cursor shown, stderr no longer captured, and
    // SIGINT/SIGQUIT left to that program.  resume() takes the terminal
    // again and redraws the whole screen (in the window's new size, if it
    // changed meanwhile).
    virtual void suspend() {}
    virtual void resume() {}
};

// The backend in use; before one is installed a null backend answers
// (no keys: read_key returns Esc, nothing is shown).
Backend& backend();
void set_backend(Backend* b);

// Present the video memory through the backend.
void present_screen();

// The attribute of alerts (message boxes, the values a message points at),
// from the settings; -1 for none.  A terminal without colours gives it a look
// of its own (cell_look.h).
void set_alert_attribute(int attr);
int alert_attribute();

// Restore the terminal exactly as a normal exit does and end the program
// (the abort answer of the critical-error dialog, fatal errors).
[[noreturn]] void restore_terminal_and_exit(int status);
// When a termination signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) has arrived,
// ends the program as that signal asks: terminal restored, status 128 +
// signal.  Every loop that repeats an interrupted system call calls it, so a
// signal ends the program even while it waits in a file operation.
void end_if_terminated();
// Register the undo that restores the terminal; run by restore_terminal_and_exit
// and by the signal handlers.  The terminal backend registers itself.
void set_terminal_restore(void (*restore)());
