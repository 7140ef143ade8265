#!/usr/bin/env bash
# A database liquid in a real terminal: liquid propane at 200 psig and
# 60 deg F.  At the base pressure (14.696 psia) propane boils, so ERROR #22
# shows its vapour pressure (107.97 psia by the Wagner equation of the
# database, GPSA: 107.1 psia) and the volume equation is taken at flowing
# conditions without the base/flowing list; the specific gravity at flowing
# conditions is 0.50913 (COSTALD with the Tait correction, computed
# independently; GPSA gives 0.5072 for the saturated liquid at 60 deg F).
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
wait_for "Calc fluid properties"
send c
wait_for "FLUID DATA MENU"
send l
wait_for "LIQUID MENU"
send s
wait_for "Properties Database"
send_text PROPANE
send Enter
wait_for "ALPHA: PROPANE"
expect 4 "34         C3H8           PROPANE"
send Enter
wait_for "PRESSURE & TEMPERATURE"
type_fields 200 60
wait_for "ERROR #22"
wait_for "107.9"
send Enter
wait_gone "ERROR #22"
wait_for "LIQUIDS"
send v
wait_for "LIQUID VOLUME FLOW"
send s
wait_gone "LIQUID VOLUME FLOW"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"
expect 5 "State LIQ VOL-SG-FLOW"
expect 6 "Fluid PROPANE"
expect 7 "Gf       0.50913"
expect 11 "Fp        1.0000"
expect 8 "Pf1      200.000 psig"
expect 9 "Tf1         60.0 deg F"

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
