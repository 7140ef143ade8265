#!/usr/bin/env bash
# The steam screens under IAPWS-IF97 in a real terminal.  The formulation is
# chosen on the fluid data menu ("Formulation IFC-67", then B) and kept in
# quorvel.opt; saturated steam at a pressure and at a temperature,
# superheated steam and compressed water then carry "(IAPWS-IF97)" in their
# windows' titles and an IF97 fluid name, and the values on the main screen
# agree with `quorvel steam` for the same states.  A state outside IF97 gets
# ERROR #45 with its range.  Last, the same 150 psig saturated-steam ASME
# long-radius nozzle (3000 / 2400 lb/h at 100 in. wc in the default 2-inch
# pipe) is sized under IAPWS-IF97 and again under IFC-67: the bores differ
# by about a quarter of the density difference, and both are printed.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# command_value KEY ARGS...: the value of KEY in the JSON of `quorvel steam ARGS`.
command_value() {
    local key=$1
    shift
    (cd "$E2E_TMP" && "$E2E_BIN" steam "$@" --json) | KEY=$key perl -ne \
        'print "$1" if /"$ENV{KEY}": (?:\{"value": )?(-?[0-9.eE+-]+)/'
}

# agrees SHOWN EXACT DIGITS WHAT: SHOWN is EXACT rounded to DIGITS decimals.
agrees() {
    awk -v s="$1" -v e="$2" -v d="$3" 'BEGIN { t = 0.5 * 10 ^ -d * 1.0001; exit !(s - e <= t && e - s <= t) }' ||
        e2e_fail "$4: the screen shows $1, quorvel steam gives $2"
}

# save_calculation NAME: File, Calculation menu, Save calculation as NAME.cal.
save_calculation() {
    send f
    wait_for "Calculation menu"
    send c
    wait_for "CALCULATION MENU"
    send s
    wait_for "ENTER FILE NAME ="
    send_text "$1"
    send Enter
    wait_gone "ENTER FILE NAME ="
    wait_for " SAVED "
    wait_for "Calculation menu"
    send Escape
    wait_gone "Calculation menu"
    [ -f "$E2E_TMP/$1.cal" ] || e2e_fail "no $1.cal"
}

# calc_bore NAME: the bore of `quorvel calc NAME.cal --json`, to ten digits.
calc_bore() {
    (cd "$E2E_TMP" && "$E2E_BIN" calc "$1.cal" --json) | perl -ne 'print "$1" if /"bore": \{"value": ([0-9.]+)/'
}

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# ---- The formulation, on the fluid data menu ----
open_fluid_data_menu
wait_for "Formulation IFC-67"
send f
wait_for "STEAM FORMULATION"
wait_for "B. IAPWS-IF97"
send b
wait_gone "STEAM FORMULATION"
wait_for "Formulation IF97"
grep -qx "steam_formulation = if97" "$E2E_TMP/quorvel.opt" || e2e_fail "quorvel.opt does not keep the choice"

# ---- Saturated steam @ Pressure: 150 psig ----
send s
wait_for "SATURATED STEAM MENU"
send p
wait_for "SATURATED STEAM (IAPWS-IF97)"
type_fields 150
wait_gone "ENTER STEAM PRESSURE"
close_fluid_menu
expect 5 "State VAPOR MASS-DENSITY"
expect 6 "Fluid SAT STEAM IF97"
expect 8 "Pf1      150.000 psig"
expect 9 "Tf1        365.9 deg F"
agrees "$(value 7 Df1)" "$(command_value density --formulation if97 --pressure 150psig --saturated vapor)" 5 "Df"
agrees "$(value 10 U)" "$(command_value viscosity --formulation if97 --pressure 150psig --saturated vapor)" 5 "U"
agrees "$(value 11 "k, Cp/Cv")" "$(command_value kappa --formulation if97 --pressure 150psig --saturated vapor)" 4 "k"
df97=$(value 7 Df1)
u97=$(value 10 U)
k97=$(value 11 "k, Cp/Cv")

# ---- Saturated steam @ Temperature: 400 deg F ----
open_fluid_data_menu
send s
wait_for "SATURATED STEAM MENU"
send t
wait_for "ENTER STEAM TEMPERATURE --->"
type_fields 400
wait_gone "ENTER STEAM TEMPERATURE"
close_fluid_menu
expect 6 "Fluid SAT STEAM IF97"
expect 9 "Tf1        400.0 deg F"
pf=$(value 8 Pf1)
ref=$( (cd "$E2E_TMP" && "$E2E_BIN" steam --formulation if97 --temperature 400degF --saturated vapor) |
    perl -ne 'print "$1" if /^Pressure\s+([0-9.]+) psia/')
agrees "$pf" "$(awk -v p="$ref" 'BEGIN { printf "%.6f", p - 14.696 }')" 3 "Psat(400 deg F)"
agrees "$(value 7 Df1)" "$(command_value density --formulation if97 --temperature 400degF --saturated vapor)" 5 "Df"

# ---- Superheated steam: 600 psig, 750 deg F ----
open_fluid_data_menu
send u
wait_for "SUPERHEATED STEAM (IAPWS-IF97)"
type_fields 600 750
wait_gone "ENTER STEAM TEMPERATURE"
close_fluid_menu
expect 6 "Fluid SPRHTD STM IF97"
expect 8 "Pf1      600.000 psig"
expect 9 "Tf1        750.0 deg F"
agrees "$(value 7 Df1)" "$(command_value density --formulation if97 --pressure 600psig --temperature 750degF)" 5 "Df"
agrees "$(value 11 "k, Cp/Cv")" "$(command_value kappa --formulation if97 --pressure 600psig --temperature 750degF)" 4 "k"

# ---- Outside IF97: 14900 psig (102.8 MPa), ERROR #45 with the range ----
open_fluid_data_menu
send u
wait_for "SUPERHEATED STEAM (IAPWS-IF97)"
type_fields 14900 800
wait_for "ERROR #45"
wait_for "IAPWS-IF97:  32.0 to 1472.0 deg F at 14503.8 psia or less,"
wait_for "and to 3632.0 deg F at 7251.9 psia or less."
wait_gone "ERROR #45" 30
close_fluid_menu
expect 6 "Fluid SPRHTD STM IF97"

# ---- Compressed water: 1000 psig, 400 deg F, liquid mass by density ----
open_fluid_data_menu
send w
wait_for "COMPRESSED WATER (IAPWS-IF97)"
type_fields 1000 400
wait_for "Mass flow equation"
send m
wait_for "LIQUID MASS FLOW"
send d
wait_gone "LIQUID MASS FLOW"
close_fluid_menu
expect 5 "LIQ MASS-DENSITY"
expect 6 "Fluid WATER IF97"
agrees "$(value 7 Df)" "$(command_value density --formulation if97 --pressure 1000psig --temperature 400degF)" 4 "Df"

# ---- The 150 psig saturated-steam nozzle, under IAPWS-IF97 ----
saturated_steam_at_pressure 150
expect 6 "Fluid SAT STEAM IF97"
expect 7 "Df1      $df97"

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
expect 13 "Pipe I.D.     2.067 in."

bore_sizing_data 3000 2400 100
expect 18 "dPm       100.0000 in. WC"
calculate
bore97=$(value 18 Bore)
beta97=$(value 17 "Beta, ß")
[ -n "$bore97" ] || e2e_fail "no bore under IAPWS-IF97"
save_calculation NOZ97

# ---- The same nozzle under IFC-67 ----
open_fluid_data_menu
send f
wait_for "STEAM FORMULATION"
send a
wait_for "Formulation IFC-67"
send s
wait_for "SATURATED STEAM MENU"
send p
wait_for " SATURATED STEAM "
screen_text | grep -qF "IAPWS-IF97" && e2e_fail "the IFC-67 window still says IAPWS-IF97"
send Enter
wait_gone "ENTER STEAM PRESSURE"
close_fluid_menu
expect 6 "Fluid SATURATED STEAM"
expect 8 "Pf1      150.000 psig"
df67=$(value 7 Df1)
u67=$(value 10 U)
k67=$(value 11 "k, Cp/Cv")
expect 25 " CALCULATE "
calculate
bore67=$(value 18 Bore)
beta67=$(value 17 "Beta, ß")
[ -n "$bore67" ] || e2e_fail "no bore under IFC-67"
save_calculation NOZ67
grep -qx "steam_formulation = ifc67" "$E2E_TMP/quorvel.opt" || e2e_fail "quorvel.opt does not keep IFC-67"

# The bore goes with Df^(-1/4) at one mass flow: IF97's lower density gives
# the larger bore, by about a quarter of the density difference.
awk -v a="$bore97" -v b="$bore67" -v da="$df97" -v db="$df67" 'BEGIN {
        expected = b * (db / da) ^ 0.25
        exit !(a >= b && a - expected < 0.0002 && expected - a < 0.0002) }' ||
    e2e_fail "bores $bore97 (IF97, Df $df97) and $bore67 (IFC-67, Df $df67) do not follow the densities"
# The files keep the formulation in the fluid name, which the calculation
# sheet prints; calculating a file again uses its own steam values whatever
# the setting is now (IFC-67): the bore of the IF97 tag comes back.
sheet=$( (cd "$E2E_TMP" && "$E2E_BIN" print calc NOZ97.cal) )
echo "$sheet" | grep -qE "Fluid: +SAT STEAM IF97" || e2e_fail "the calculation sheet does not name the formulation"
(cd "$E2E_TMP" && "$E2E_BIN" print calc NOZ67.cal) | grep -qE "Fluid: +SATURATED STEAM" ||
    e2e_fail "the IFC-67 sheet lost its fluid name"
b97=$(calc_bore NOZ97)
b67=$(calc_bore NOZ67)
agrees "$bore97" "$b97" 4 "bore of NOZ97.cal calculated again under the IFC-67 setting"
agrees "$bore67" "$b67" 4 "bore of NOZ67.cal"
echo "150 psig saturated steam, ASME long-radius nozzle, 3000 / 2400 lb/h at 100 in. WC in 2.067 in.:"
echo "  IAPWS-IF97: Df $df97 lb/ft3, U $u97 cP, k $k97, beta $beta97, bore $bore97 in. ($b97)"
echo "  IFC-67:     Df $df67 lb/ft3, U $u67 cP, k $k67, beta $beta67, bore $bore67 in. ($b67)"

exit_program
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
