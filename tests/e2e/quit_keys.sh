#!/usr/bin/env bash
# The keys users reach for to quit: F10 at the menu bar and Alt-X in a
# pull-down open the "EXIT TO DOS?" box on "No", so Enter keeps the program
# and Y ends it with the terminal given back.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

send F10
wait_for "EXIT TO DOS?"
send Enter
wait_gone "EXIT TO DOS?"
assert_running

send s
wait_for "Input sizing data"
send M-x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
assert_terminal_restored
echo "PASS"
