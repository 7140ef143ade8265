#!/usr/bin/env bash
# The natural gas orifice of natural_gas_bore.sh sized through the menus,
# then its calculation sheet printed to a file through File, pRint menu,
# "print Calculation sheet", File, name CALC: the file CALC.ptr in the data
# directory starts with the heading box and holds the bore line of the
# sheet (3.8608 in., as the hand calculation of that journey gives).  Before
# the calculation the same item is refused with ERROR #14.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# Not calculated yet: ERROR #14.
send f
wait_for "pRint menu"
send r
wait_for "PRINT MENU"
send c
wait_for "ERROR #14"
send Space
wait_gone "ERROR #14"
wait_gone "PRINT MENU"
wait_for "pRint menu"
send Escape
wait_gone "pRint menu"

# The fluid, the meter and pipe, the sizing data, Calc.
size_natural_gas_orifice
expect 18 "Bore       3.8608 in."

# File, pRint menu, print Calculation sheet, to a File named CALC.
send f
wait_for "pRint menu"
send r
wait_for "PRINT MENU"
send c
wait_for "│ Printer  │"
send f
wait_for "ENTER FILE NAME ="
send_text CALC
send Enter
wait_gone "ENTER FILE NAME ="
wait_for "pRint menu"
sheet="$E2E_TMP/CALC.ptr"
end=$((SECONDS + E2E_TIMEOUT))
until [ -s "$sheet" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "no print file $sheet"
    sleep 0.1
done

# The heading box: an empty first line (the form starts with a line feed),
# then the top rule and the company name centred in the default settings.
[ "$(sed -n 1p "$sheet")" = "" ] || e2e_fail "the sheet does not start with a line feed"
sed -n 2p "$sheet" | grep -q '^     ┌─*┐$' || e2e_fail "line 2 is not the top rule: $(sed -n 2p "$sheet")"
sed -n 3p "$sheet" | grep -qF "│                        ENTER YOUR COMPANY NAME                          │" ||
    e2e_fail "line 3 is not the company name: $(sed -n 3p "$sheet")"
grep -qF "│                          Quorvel Version 1.14                           │" "$sheet" ||
    e2e_fail "no program title"
grep -qF "┌───────────────────────────── SERVICE DATA ──────────────────────────────┐" "$sheet" ||
    e2e_fail "no SERVICE DATA heading"
grep -qF "│ Bore, d:                                            3.8608 in.          │" "$sheet" ||
    e2e_fail "no bore line: $(grep -F 'Bore, d:' "$sheet")"
grep -qF "│ Beta, B:                                           0.63658              │" "$sheet" ||
    e2e_fail "no beta line"
grep -qF "Rev:  0" "$sheet" || e2e_fail "the first print of a new tag is not revision 0"

wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
