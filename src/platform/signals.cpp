/*
 * Turns signals into flags that ordinary code polls. A handler sets its flag first and then writes
 * a byte to the pipe, so a woken waiter finds the flag already set. Installing saves each previous
 * action in a table, and removing replays that table backwards. Crash signals bypass the flags:
 * their handler runs the restore hook and raises the signal again.
 */
#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t g_termination = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_suspended = 0;
int g_pipe[2] = {-1, -1};
void (*g_crash_restore)() = nullptr;

constexpr std::array<int, 4> termination_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 5> crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct SavedAction {
    int signal;
    struct sigaction action;
};
// Has one slot for each install() call; the extra one is for SIGWINCH.
std::array<SavedAction, termination_signals.size() + crash_signals.size() + 1> g_saved{};
std::size_t g_saved_count = 0;

void wake() {
    if (g_pipe[1] < 0) return;
    int saved_errno = errno;
    char b = 1;
    [[maybe_unused]] ssize_t n = write(g_pipe[1], &b, 1);  // a full pipe already wakes the wait
    // The handler may interrupt code that is about to read errno, which write() could have
    // changed.
    errno = saved_errno;
}

void on_termination(int sig) {
    if (g_suspended && (sig == SIGINT || sig == SIGQUIT)) return;
    if (g_termination == 0) g_termination = sig;
    wake();
}

void on_resize(int) {
    g_resized = 1;
    wake();
}

void on_crash(int sig) {
    if (g_crash_restore != nullptr) g_crash_restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    SavedAction& saved = g_saved[g_saved_count++];
    saved.signal = sig;
    sigaction(sig, &sa, &saved.action);
}

}  // namespace

void signals_install(void (*crash_restore)()) {
    if (g_pipe[0] >= 0) return;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    g_crash_restore = crash_restore;
    g_termination = 0;
    g_resized = 0;
    g_saved_count = 0;
    // Without SA_RESTART a blocked read or waitpid fails with EINTR, which gives its loop the
    // chance to call end_if_terminated().
    for (int sig : termination_signals) install(sig, on_termination, 0);
    install(SIGWINCH, on_resize, SA_RESTART);
    // SA_NODEFER lets the signal raised inside the handler act at once instead of staying blocked
    // until the handler returns.
    for (int sig : crash_signals) install(sig, on_crash, SA_RESETHAND | SA_NODEFER);
}

void signals_remove() {
    // Handlers go back before the pipe closes, so none of them writes to a closed descriptor.
    for (std::size_t i = g_saved_count; i-- > 0;) sigaction(g_saved[i].signal, &g_saved[i].action, nullptr);
    g_saved_count = 0;
    g_crash_restore = nullptr;
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

int signal_wake_fd() { return g_pipe[0]; }

void signals_drain() {
    if (g_pipe[0] < 0) return;
    char buf[64];
    while (read(g_pipe[0], buf, sizeof buf) > 0) {
    }
}

int pending_termination() { return g_termination; }

bool take_resize() {
    if (!g_resized) return false;
    g_resized = 0;
    return true;
}

void signals_set_suspended(bool suspended) { g_suspended = suspended ? 1 : 0; }
