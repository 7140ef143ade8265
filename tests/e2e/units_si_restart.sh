#!/usr/bin/env bash
# The unit system survives a restart: starting in an empty directory writes
# the 1946-byte configuration file; Utility / Units, item A switches to S.I.
# and Q saves it (the file changes, keeping its size); after eXit and a new
# start the units screen still shows S.I. and the main screen shows the
# S.I. labels.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

ini="$E2E_TMP/quorvel.ini"

# start_program: a new start up to the idle menu bar.
start_program() {
    e2e_start "$E2E_TMP"
    wait_for "Flow Meter Sizing"
    send Space
    wait_for " CALCULATE "
}

# open_units: Utility / Units.
open_units() {
    send u
    wait_for "File path"
    send u
    wait_for "UNITS CONFIGURATION"
}

# exit_program: File / eXit to dos / Yes, exit status 0.
exit_program() {
    send f
    wait_for "eXit to dos"
    send x
    wait_for "EXIT TO DOS?"
    send y
    wait_for_exit
    [ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
}

# The default ENGLISH screen first; the configuration file is written.
start_program
[ -f "$ini" ] || e2e_fail "no quorvel.ini in the working directory"
[ "$(stat -c %s "$ini")" = 1946 ] || e2e_fail "quorvel.ini has $(stat -c %s "$ini") bytes"
cp "$ini" "$E2E_TMP/.ini-english"
expect 11 "Nom Pipe Dia    2.0 in."
expect 16 "Qm             0.0 scfh"

open_units
expect 4 "A. current unit system:        ENGLISH UNITS"
send a
wait_for "S.I. UNITS"
expect 5 "0.02831685 N m3/h"
expect 12 "6.89475700 kPa-g"
expect 14 "deg C"
expect 18 "25.40000000 mm"
# Q saves at once and stays in the menu.
send q
end=$((SECONDS + E2E_TIMEOUT))
while cmp -s "$ini" "$E2E_TMP/.ini-english"; do
    [ $SECONDS -lt $end ] || e2e_fail "quorvel.ini unchanged after Q"
    sleep 0.1
done
[ "$(stat -c %s "$ini")" = 1946 ] || e2e_fail "saved quorvel.ini has $(stat -c %s "$ini") bytes"
expect 3 "UNITS CONFIGURATION"
send r
wait_gone "UNITS CONFIGURATION"
# Back in the Utility pull-down over the main screen in S.I. units.
wait_for "Nom Pipe Dia   50.8 mm"
send Escape
wait_gone "File path"
exit_program

# A new start reads the saved configuration.
start_program
expect 10 "Pf1        0.000 kPa-g"
expect 11 "Tf1          0.0 deg C"
expect 11 "Nom Pipe Dia   50.8 mm"
expect 13 "Pipe I.D.    52.502 mm"
expect 16 "Qm             0.0 N m3/h"
expect 18 "dPm         0.0000 mm WC"
expect 18 "Bore       0.0000 mm"
expect 21 "Pb    101.32500 kPa-a"
expect 23 "dP ref @   20.0 deg C"
open_units
expect 4 "A. current unit system:        S.I. UNITS"
send Escape
wait_gone "UNITS CONFIGURATION"
send Escape
wait_gone "File path"
exit_program
cmp -s "$ini" "$E2E_TMP/.ini-english" && e2e_fail "quorvel.ini went back to the ENGLISH defaults"
echo "PASS"
