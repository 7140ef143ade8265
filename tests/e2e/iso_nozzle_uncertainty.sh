#!/usr/bin/env bash
# Saturated steam at 150 psig through an ISO 5167-3:2003 long radius nozzle
# in a 4-inch schedule 40 line (4.026 in.), sized for the bore at 10,000 /
# 8,000 lb/h and 100 in. wc; then Calc, Flow unc: the FLOW UNCERTAINTY
# screen.  Its expanded figure at the normal flow must be the ISO 5167-1
# budget worked from the values on the main screen:
#
#   u_C = 2.0 % / 2 (the standard's 95 % figure halved), u_eps = 2 x / 2 with
#   x = dPn / (27.73 Pf) at Pf = 164.696 psia; s_d = 2 / (1 - b^4) and
#   s_D = 2 b^4 / (1 - b^4) at the beta shown, with the default inputs
#   u_d 0.05 %, u_D 0.2 %, u_rho 0.1 % and u_dP 0.25 % of the 100 in. span,
#   which is 0.25 x 100 / 64 % at dPn = 64 in.; s_dP = s_rho = 1/2;
#   U = 2 sqrt(sum of (s u)^2).
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# fLuid, Calc fluid properties, Saturated steam @ Pressure: 150 psig.
saturated_steam_at_pressure 150
expect 6 "Fluid SATURATED STEAM"
expect 8 "Pf1      150.000 psig"

# Meter/pipe, Meter type: Nozzle, iso 5167-3 Long radius; 4-inch schedule 40.
send m
wait_for "Nom pipe dia"
send m
wait_for "METER TYPE"
send n
wait_for "NOZZLE STYLE"
wait_for "iso 5167-3 Long radius"
send l
wait_gone "NOZZLE STYLE"
wait_for "Nom pipe dia"
send n
send_text 4
send Enter
wait_for "Nom Pipe Dia    4.0 in."
wait_for "Nom pipe dia"
send s
send_text 40
send Enter
wait_for "Pipe I.D.     4.026 in."
send Escape
wait_gone "Nom pipe dia"
expect 5 "Meter Type FLOW NOZZLE"
expect 7 " ISO LONG RADIUS "
expect 18 " ISO 5167-3:2003 "

# Sizing, Input sizing data: Wm, Wn, dPm of the bore calculation.
bore_sizing_data 10000 8000 100
expect 18 "dPm       100.0000 in. WC"

calculate
expect 20 "C unc           ±2.00 %"
beta=$(value 17 "Beta, ß")
[ -n "$beta" ] || e2e_fail "no beta on the screen"

# Calc, Flow unc: the budget.
send c
wait_for "│ Calculate │"
send f
wait_for " FLOW UNCERTAINTY "
wait_for "Expanded, U(qm), k = 2"
line=$(screen_text | grep -F "Expanded, U(qm), k = 2")
expanded=$(printf '%s\n' "$line" | perl -ne 'print "$1" if /\)\s+([0-9.]+)\s+[0-9.]+/')
expanded_max=$(printf '%s\n' "$line" | perl -ne 'print "$1" if /\)\s+[0-9.]+\s+([0-9.]+)/')
[ -n "$expanded" ] && [ -n "$expanded_max" ] || e2e_fail "no expanded figures in '$line'"
screen_text | grep -qF "ISO 5167-3:2003 LONG RADIUS NOZZLE" || e2e_fail "the screen does not name the device"
awk -v u="$expanded" -v b="$beta" 'BEGIN {
        b4 = b ^ 4; x = 64 / (27.73 * 164.696)
        sc = 1.0; se = x; sd = 2 / (1 - b4) * 0.05; sD = 2 * b4 / (1 - b4) * 0.2
        sp = 0.5 * 0.25 * 100 / 64; sr = 0.5 * 0.1
        e = 2 * sqrt(sc ^ 2 + se ^ 2 + sd ^ 2 + sD ^ 2 + sp ^ 2 + sr ^ 2)
        exit !(u - e < 0.0015 && e - u < 0.0015)
    }' || e2e_fail "expanded uncertainty $expanded % is not the budget worked by hand at beta $beta"
# At the maximum flow the differential is its whole span: a smaller figure.
awk -v n="$expanded" -v m="$expanded_max" 'BEGIN { exit !(m < n) }' ||
    e2e_fail "the maximum-flow figure $expanded_max % is not below the normal-flow $expanded %"
send Enter
wait_gone " FLOW UNCERTAINTY "
# The Calc pull-down is back; Esc leaves it.
wait_for "│ Calculate │"
send Escape
wait_gone "│ Calculate │"
assert_running

exit_program
echo "PASS"
