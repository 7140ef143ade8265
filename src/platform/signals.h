// Signals while the terminal is taken over.  The handlers only record the
// signal and write a byte into a self-pipe, so a wait in poll() wakes at
// once; the waiting code then acts in ordinary context:
//   SIGINT, SIGTERM, SIGHUP, SIGQUIT  restore the terminal and end the program
//                                     (ignored while suspended for a shell)
//   SIGWINCH                          the window size changed
//   SIGSEGV, SIGBUS, SIGFPE, SIGILL,  restore the terminal as far as that is
//   SIGABRT                           safe in a handler, then die of the
//                                     signal as usual
// With the terminal in raw mode Ctrl-C, Ctrl-\ and Ctrl-Z are plain keys, so
// these signals come only from outside (kill, a closed terminal).
#pragma once

// Install the handlers and create the self-pipe; crash_restore is called
// from the crash handler and must be async-signal-safe.
void signals_install(void (*crash_restore)());
// Put the previous handlers back and close the pipe.
void signals_remove();
// The read end of the self-pipe, for poll(); -1 before signals_install.
int signal_wake_fd();
// Empty the self-pipe after poll() reported it readable.
void signals_drain();
// The termination signal received, or 0.
int pending_termination();
// True once for each batch of window-size changes.
bool take_resize();
// While suspended (a shell runs in the foreground), SIGINT and SIGQUIT are
// meant for the shell and are ignored here.
void signals_set_suspended(bool suspended);
