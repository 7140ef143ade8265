#!/usr/bin/env bash
# Keeping a sized tag: the natural-gas orifice of natural_gas_bore.sh is sized
# through the menus, saved as GAS1, replaced by a new calculation, retrieved
# through the file list and the verification window with the same results;
# then the program is ended, started again in the same directory, and the
# tag retrieved once more.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# The results of the sized tag on the main screen.
expect_gas_results() {
    expect 3 "FE-101"
    expect 5 "Size Fact, SM  0.267678"
    expect 7 "Disch Coef, C  0.604874"
    expect 8 "Expan Fact, Y1 0.998388"
    expect 17 "Beta, ß   0.63658"
    expect 18 "Bore       3.8608 in."
    expect 23 "ß calc @    80.00 % Max"
    expect 6 "Fluid NATURAL GAS"
}

# File, Calculation menu, Retrieve calculation: the list, the verification
# window, Open this file.
retrieve_gas1() {
    send f
    wait_for "Calculation menu"
    send c
    wait_for "CALCULATION MENU"
    send r
    wait_for "GAS1.cal"
    wait_for "1 FILE(S)"
    send Enter
    wait_for "VERIFY FILE OPEN"
    wait_for "Tag:  FE-101        Service:  FUEL GAS"
    send o
    wait_gone "VERIFY FILE OPEN"
    wait_for "Calculation menu"
    send Escape
    wait_gone "Calculation menu"
}

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# Tag: FE-101, FUEL GAS.
send t
wait_for "Enter tag data"
send e
send_text FE-101
send Tab
send_text "FUEL GAS"
send Escape
wait_for "FE-101"
wait_for "Enter tag data"
send Escape
wait_gone "Enter tag data"

size_natural_gas_orifice
expect_gas_results

# File, Calculation menu, Save calculation: the name prompt starts from the
# tag; GAS1 is typed instead.
send f
wait_for "Calculation menu"
send c
wait_for "CALCULATION MENU"
send s
wait_for "ENTER FILE NAME ="
wait_for "FE-101"
send_text GAS1
send Enter
wait_gone "ENTER FILE NAME ="
wait_for " SAVED "
[ -f "$E2E_TMP/GAS1.cal" ] || e2e_fail "no GAS1.cal in the data directory"
size=$(stat -c %s "$E2E_TMP/GAS1.cal")
[ "$size" = 1890 ] || e2e_fail "GAS1.cal has $size bytes"

# New calculation: the tag is saved, so no question.
wait_for "Calculation menu"
send c
wait_for "CALCULATION MENU"
send n
wait_for " CALCULATE "
wait_for "Bore       0.0000 in."
send Escape
wait_gone "Calculation menu"
expect 6 "Fluid                    "
expect 11 "Nom Pipe Dia    2.0 in."

retrieve_gas1
expect_gas_results
wait_row_lacks 25 "CALCULATE" 60
wait_row_lacks 25 "SAVED" 60

# Ended and started again: the file is still there.
exit_program
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "
retrieve_gas1
expect_gas_results
wait_row_lacks 25 "CALCULATE" 60
assert_running

exit_program
echo "PASS"
