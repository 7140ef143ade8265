#!/usr/bin/env bash
# The main calculation screen of a new record, as the real program shows it
# in a terminal: the indicator of row 25 and the values of every window in
# the default ENGLISH units, gauge pressures.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# expect ROW TEXT: the row holds the text.

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

expect 25 " CALCULATE "
expect 5 "State GAS VOL-PVT-BASE"
expect 5 "Meter Type ORIFICE PLATE"
expect 5 "Size Fact, SM  0.000000"
expect 7 " CONCENTRIC "
expect 9 " FLANGE TAPS "
expect 10 "Pf1        0.000 psig"
expect 12 "U        0.00000 cPoise"
expect 16 "Qm             0.0 scfh"
expect 16 " CALCULATE FOR BORE "
expect 18 " ASME/ISO "
expect 20 "Tap Location  UPSTREAM"
expect 21 "Pb     14.69595 psia"
expect 22 "Tb        60.00 deg F"
expect 23 "dP ref @   68.0 deg F"
expect 24 "Patm   14.69600 psia"
expect 24 "dP Loss      0.00 in. WC"

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
