#!/usr/bin/env bash
# The fLuid pull-down in a real terminal: choose LIQUID MASS-SG, type the
# fluid data into the Fluid Data window and read them back from the redrawn
# main screen (ENGLISH units, gauge pressures).
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

send l
wait_for "liQuid - mass flow"
send q
wait_for "LIQUID MASS FLOW"
send s
wait_gone "LIQUID MASS FLOW"
# The pull-down opens again; Esc shows the whole screen.
wait_for "liQuid - mass flow"
send Escape
wait_gone "liQuid - mass flow"
expect 5 "State LIQUID MASS-SG"

send l
wait_for "Input fluid properties"
send i
wait_for "<Press F1 for help>"
send_text "WATER"
send Enter
send_text "0.998"
send Enter
send_text "50"
send Enter
send_text "70"
send Enter Enter Enter
wait_gone "<Press F1 for help>"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"

expect 6 "Fluid WATER"
expect 7 "Gf       0.99800"
expect 8 "Pf1       50.000 psig"
expect 9 "Tf1         70.0 deg F"
expect 11 "Fp        1.0000"

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
