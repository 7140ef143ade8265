#!/usr/bin/env bash
# A natural gas analysis as a laboratory reports it: fLuid, Calc fluid
# properties, Gas & vapors, Natural gas analysis; the twelve mole percents
# of a pipeline gas typed (they add up to 100.04), F2 to normalise them to
# 100, F6, the AGA-8 detail equation, 600 psig and 60 deg F, volume flow /
# PVT / base conditions.  Zf and kappa on the main screen are those of
# `quorvel gas` for the same analysis.  Then the orifice of the README's
# natural-gas tag (6-inch schedule 40, flange taps, Stolz; 1,000,000 and
# 800,000 scfh at 100 in. wc) is sized and its calculation sheet printed to
# a file, which names the equation of state and lists the components with
# their mole percents.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# The analysis in the order of the form; methane 88.54 where 88.50 would
# make 100.
percents="88.54 3.0 1.5 5.0 1.2 0.25 0.3 0.08 0.07 0.05 0.03"
helium=0.02
keys="methane nitrogen carbon_dioxide ethane propane isobutane n_butane isopentane n_pentane n_hexane n_heptane"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

send l
wait_for "Calc fluid properties"
send c
wait_for "FLUID DATA MENU"
send g
wait_for "GAS/VAPOR MENU"
wait_for "Natural gas analysis"
send n
wait_for "NATURAL GAS ANALYSIS"
wait_for "F2->NORMALISE TO 100 %"
for p in $percents; do
    send_text "$p"
    send Enter
done
# Components 12 to 19 stay 0; helium is the 20th.
for _ in 1 2 3 4 5 6 7 8; do send Down; done
send_text "$helium"
send Enter
expect 18 "Total Mol Percent     100.040000"
expect 6 " 1. Methane              88.5400"
expect 14 "20. Helium                0.0200"
send F2
expect 18 "Total Mol Percent     100.000000"
expect 6 " 1. Methane              88.5046"
send F6
wait_for "EQUATION OF STATE"
wait_for "Aga-8 detail (2017)"
send a
wait_for "PRESSURE & TEMPERATURE"
send_text 600
send Enter
send_text 60
send Enter
wait_for "GAS/VAPOR FLUID"
send v
wait_for "GAS VOLUME FLOW"
send p
wait_for "GAS VOLUME/PVT"
send b
wait_gone "GAS VOLUME/PVT"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"
expect 5 "State GAS VOL-PVT-BASE"
expect 6 "Fluid GAS/VAPOR MIX"
expect 10 "Pf1      600.000 psig"
expect 11 "Tf1         60.0 deg F"

# The same analysis by the command for scripts (from the directory of the
# settings the program wrote): Zf and kappa as the screen shows them.
args=""
i=0
for k in $keys; do
    i=$((i + 1))
    args="$args $k=$(echo "$percents" | cut -d' ' -f$i)"
done
out=$(cd "$E2E_TMP" && "$E2E_BIN" gas --method detail --pressure 600 --temperature 60 $args helium=$helium 2>&1) ||
    e2e_fail "quorvel gas failed: $out"
echo "$out" | grep -q "normalised to 100" || e2e_fail "quorvel gas did not say it normalised: $out"
z=$(echo "$out" | awk '$1 == "Z" {printf "%.5f", $2}')
kappa=$(echo "$out" | awk '$1 == "Kappa" {printf "%.4f", $2}')
expect 9 "Zf1      $z"
expect 13 "k, Cp/Cv  $kappa"

# The orifice, the sizing data, Calc.
flange_tap_orifice 6 40
expect 13 "Pipe I.D.     6.065 in."
bore_sizing_data 1000000 800000 100
expect 18 "dPm       100.0000 in. WC"
calculate
row 18 | grep -Eq "Bore +[1-5]\.[0-9]{4} in\." || e2e_fail "no bore on row 18"

# File, pRint menu, print Calculation sheet, to a File named GASCALC.
send f
wait_for "pRint menu"
send r
wait_for "PRINT MENU"
send c
wait_for "│ Printer  │"
send f
wait_for "ENTER FILE NAME ="
send_text GASCALC
send Enter
wait_gone "ENTER FILE NAME ="
wait_for "pRint menu"
sheet="$E2E_TMP/GASCALC.ptr"
end=$((SECONDS + E2E_TIMEOUT))
until [ -s "$sheet" ] && grep -q "Calc Number" "$sheet"; do
    [ $SECONDS -lt $end ] || e2e_fail "no print file $sheet"
    sleep 0.1
done

# The equation of state, the components two to a line, kappa by its name.
line() { grep -qF "$1" "$sheet" || e2e_fail "no line with '$1' on the sheet:
$(cat "$sheet")"; }
line "│ Fluid:                                  GAS/VAPOR MIX"
line "│ Equation of State:                      AGA-8 DETAIL (2017)"
line "│ Composition, Mol %:"
line "│   METHANE                 88.5046 %   NITROGEN                 2.9988 %"
line "│   CARBON DIOXIDE           1.4994 %   ETHANE                   4.9980 %"
line "│   N-HEPTANE                0.0300 %   HELIUM                   0.0200 %"
line "│ Compressibility (Flowing), Zf1:                    $z"
line "│ Isentropic Exponent, kappa:                         $kappa"
[ "$(grep -c ' %   ' "$sheet")" = 6 ] || e2e_fail "not six component lines: $(grep -F ' %' "$sheet")"

wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
