#!/usr/bin/env bash
# The fluid data menu in a real terminal: saturated steam at 0 psig fills the
# fluid block of the main screen with the steam at 212 deg F (ENGLISH units,
# gauge pressures); compressed water at 60 deg F and 0 psig with the liquid
# mass density equation gives 62.37 lb/ft3.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

expect() { screen_text | grep -qF -- "$1" || e2e_fail "screen lacks '$1'"; }

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

send l
wait_for "Calc fluid properties"
send c
wait_for "FLUID DATA MENU"
send s
wait_for "SATURATED STEAM MENU"
send p
wait_for "ENTER STEAM PRESSURE ------>"
send Enter
wait_gone "ENTER STEAM PRESSURE"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"
expect "VAPOR MASS-DENSITY"
expect "Fluid SATURATED STEAM"
expect "212.0 deg F"
expect "0.03732"

send l
wait_for "Calc fluid properties"
send c
wait_for "FLUID DATA MENU"
send w
wait_for "ENTER WATER TEMPERATURE --->"
send_text "0"
send Enter
send_text "60"
send Enter
wait_for "Mass flow equation"
send m
wait_for "LIQUID MASS FLOW"
send d
wait_gone "LIQUID MASS FLOW"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"
expect "LIQ MASS-DENSITY"
expect "Fluid WATER"
expect "62.37"

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
