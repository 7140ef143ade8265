/*
 * Holds the shared video memory and routes screen output to the installed backend, with a
 * do-nothing backend as the fallback. It also keeps the alert attribute and the restore hook that
 * runs before the program exits.
 */
#include "platform/platform.h"

#include <cstdlib>

#include "platform/keys.h"
#include "platform/signals.h"

VideoMemory video;

namespace {

// Stands in before a backend is installed and after it is taken down.
class NullBackend final : public Backend {
public:
    void present(const VideoMemory&) override {}
    int read_key(int) override { return key_esc; }
    bool key_waiting() override { return false; }
    bool wait_for_key(int) override { return false; }
    void tone(int, int) override {}
    uint64_t now_ms() override { return 0; }
};

NullBackend g_null;
Backend* g_backend = &g_null;

}  // namespace

Backend& backend() { return *g_backend; }

// Only the pointer is stored, so the caller keeps ownership and must pass null before destroying
// its backend.
void set_backend(Backend* b) { g_backend = b != nullptr ? b : &g_null; }

void present_screen() { g_backend->present(video); }

namespace {
int g_alert_attr = -1;
}  // namespace

void set_alert_attribute(int attr) { g_alert_attr = attr; }
int alert_attribute() { return g_alert_attr; }

namespace {
void (*g_restore)() = nullptr;
}  // namespace

void set_terminal_restore(void (*restore)()) { g_restore = restore; }

void restore_terminal_and_exit(int status) {
    if (g_restore != nullptr) g_restore();
    std::exit(status);
}

void end_if_terminated() {
    // SIGTERM is 15, for example, so the exit status is 143.
    if (const int sig = pending_termination(); sig != 0) restore_terminal_and_exit(128 + sig);
}
