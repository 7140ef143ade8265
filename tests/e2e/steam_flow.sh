#!/usr/bin/env bash
# Saturated steam at 150 psig through fLuid / Calc fluid properties, an ASME
# long-radius nozzle with a 1.25-inch bore in the default 2-inch pipe, and a
# flow calculation at 100 / 64 in. wc: the fluid block shows the saturation
# state (365.9 deg F in the steam tables at 164.7 psia), Calc shows the
# maximum and normal flows, and the normal flow agrees with the vapour mass
# meter equation W = 358.9268 C Y1 (Fa d)^2 / sqrt(1 - b^4) sqrt(dPn Df)
# evaluated from the values on the screen.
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
expect 5 "State VAPOR MASS-DENSITY"
expect 6 "Fluid SATURATED STEAM"
expect 8 "Pf1      150.000 psig"
expect 9 "Tf1        365.9 deg F"
density=$(value 7 Df1)
awk -v d="$density" 'BEGIN { exit !(d > 0.360 && d < 0.365) }' ||
    e2e_fail "saturated steam density '$density' lb/ft3 (tables: about 0.362)"
row 10 | grep -qE "U +0\.01[45][0-9]+ cPoise" || e2e_fail "steam viscosity: '$(row 10)'"
row 11 | grep -qE "k, Cp/Cv +1\.[23][0-9]+" || e2e_fail "steam isentropic exponent: '$(row 11)'"

# Meter/pipe, Meter type: Nozzle, Asme long radius.
send m
wait_for "Nom pipe dia"
send m
wait_for "METER TYPE"
send n
wait_for "NOZZLE STYLE"
send a
wait_gone "NOZZLE STYLE"
wait_for "Nom pipe dia"
send Escape
wait_gone "Nom pipe dia"
expect 5 "Meter Type FLOW NOZZLE"
expect 7 " ASME LONG RADIUS "
expect 13 "Pipe I.D.     2.067 in."

# Sizing, Flow calc, then Input sizing data: bore, dPm, dPn.
send s
wait_for "Flow calc"
send f
wait_for "CALCULATE FOR FLOW"
wait_for "Input sizing data"
send i
wait_for "<Press F1 for help>"
type_fields 1.25 100 64
wait_for "dPn        64.0000 in. WC"
expect 16 "Bore        1.2500 in."
expect 17 "dPm       100.0000 in. WC"
wait_for "Input sizing data"
send Escape
wait_gone "Input sizing data"
expect 25 " CALCULATE "

# Calc.
calculate

wm=$(value 18 Wm)
wn=$(value 19 Wn)
c=$(value 7 "Disch Coef, C")
y=$(value 8 "Expan Fact, Y1")
fa=$(value 9 "Bore Exp, Fad")
beta=$(value 17 "Beta, ß")
fapd=$(value 10 "Pipe Exp, FaD")
for v in "$wm" "$wn" "$c" "$y" "$fa" "$beta" "$fapd"; do
    [ -n "$v" ] || e2e_fail "a result is missing"
done
awk -v w="$wn" 'BEGIN { exit !(w > 0) }' || e2e_fail "normal flow '$wn'"
# The normal flow from the meter equation, with the flowing beta
# Fa d / (FaD D) and the density shown; the shown values carry 5 to 6
# digits, so 0.05 % is allowed.
awk -v w="$wn" -v c="$c" -v y="$y" -v fa="$fa" -v fapd="$fapd" -v beta="$beta" -v df="$density" '
    BEGIN {
        d = 1.25 * fa; b = beta * fa / fapd
        expected = 358.9268 * c * y * d * d / sqrt(1 - b ^ 4) * sqrt(64 * df)
        exit !(w > expected * 0.9995 && w < expected * 1.0005)
    }' || e2e_fail "normal flow $wn lb/h does not fit the meter equation"
# Maximum flow = normal flow x sqrt(dPm / dPn) = 1.25 x normal flow.
awk -v m="$wm" -v n="$wn" 'BEGIN { e = 1.25 * n; exit !(m - e < 0.11 && e - m < 0.11) }' ||
    e2e_fail "maximum flow $wm lb/h is not 1.25 x $wn"
# ASME long radius nozzle: C = 0.9975 - 6.53 sqrt(b / Re) lies just below 0.9975.
awk -v c="$c" 'BEGIN { exit !(c > 0.98 && c < 0.9975) }' || e2e_fail "nozzle coefficient $c"
expect 18 "lb/h"
assert_running

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
