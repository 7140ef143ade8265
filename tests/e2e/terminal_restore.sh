#!/usr/bin/env bash
# The terminal is the program's while it runs and is given back on every way
# out by a signal: keyboard signals are plain keys, a window below 80 x 25
# asks to be enlarged (dropping the keys typed meanwhile) and the screen
# comes back intact, and SIGTERM, SIGHUP, SIGINT and SIGQUIT from outside end
# the program with the terminal restored.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "${2:?usage: terminal_restore.sh QUORVEL_BINARY SOURCE_DIR}/tests/e2e/lib.sh"
e2e_init "$@"

notice="Please enlarge the window to at least 80 x 25"

e2e_start
wait_raw
wait_for "Flow Meter Sizing"
send Space
wait_for "Calculated Results"
before=$(screen_text)

# Ctrl-C, Ctrl-\ and Ctrl-Z reach the program as keys and end nothing; the
# File pull-down opening after them shows they have been read.
send C-c 'C-\' C-z
send f
wait_for "eXit to dos"
assert_running
send Escape
wait_gone "eXit to dos"
[ "$(screen_text)" = "$before" ] || e2e_fail "the screen changed after Ctrl-C, Ctrl-\\ or Ctrl-Z"

# Too small a window shows only the notice, and keys typed at it are dropped
# (F would open the File pull-down unseen); back at 80 x 25 the screen is
# whole.
resize 60 20
wait_for "$notice"
send f
sleep 1  # time for the program to read them while the notice shows
resize 80 25
wait_gone "$notice"
wait_for "Calculated Results"
[ "$(screen_text)" = "$before" ] || e2e_fail "the screen was not redrawn intact after the resize"

# A larger window shows the screen at the top left.
resize 100 30
wait_for "Calculated Results"
larger=$(screen_text | head -n 25 | sed 's/ *$//')
[ "$larger" = "$(printf '%s\n' "$before" | sed 's/ *$//')" ] || e2e_fail "the screen is not at the top left of a larger window"
resize 80 25

pid=$(program_pid)
[ -n "$pid" ] || e2e_fail "no program process found"
kill -TERM "$pid"
wait_for_exit
[ "$E2E_STATUS" = 143 ] || e2e_fail "exit status $E2E_STATUS after SIGTERM"
assert_terminal_restored

# The other signals, each while the title screen is up (in its delays).
for sig in HUP INT QUIT; do
    e2e_start
    wait_raw
    pid=$(program_pid)
    [ -n "$pid" ] || e2e_fail "no program process found"
    kill -"$sig" "$pid"
    wait_for_exit
    want=$((128 + $(kill -l "$sig")))
    [ "$E2E_STATUS" = "$want" ] || e2e_fail "exit status $E2E_STATUS after SIG$sig (want $want)"
    assert_terminal_restored
done
echo "PASS"
