#!/usr/bin/env bash
# Database gases as a user reaches them: methane by Soave-Redlich-Kwong at
# 500 psig and 60 deg F through fLuid, Calc fluid properties, Gas & vapors;
# then a three-component natural gas on the mixture table (F2 three times,
# the mole percents), saved with F4, the table left, retrieved with F5 in a
# new selection and calculated with F6; then a 6-inch flange-tap orifice
# sized for it.
#
# Methane at 514.696 psia and 519.67 R by SRK: Z = 0.93474 (an independent
# solution of the cubic with Tc 190.4 K, Pc 46.0 bar, omega 0.011), k =
# 1.3113 from the ideal-gas Cp of Reid, Prausnitz and Poling.  The sizing
# factor of the gas volume meter equation for the mixture's shown values,
# Sm = qn Pb sqrt(G Tf Zf) / (218.4834 (D FaD)^2 sqrt(dPn Pf) Tb Zb) with
# G = 17.4046 / 28.9625, Zf = 0.92290, Zb = 0.99773, D = 6.065 in., FaD =
# 1 + 6.7e-6 (519.67 - 527.67), qn = 800,000 scfh, dPn = 64 in. wc, is
# 0.263939.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# Calc fluid properties -> Gas & vapors -> Single component -> SRK.
open_gas_menu() {
    send l
    wait_for "Calc fluid properties"
    send c
    wait_for "FLUID DATA MENU"
    send g
    wait_for "GAS/VAPOR MENU"
}
# The flow equation: volume flow, PVT, base conditions; back on the main screen.
volume_pvt_base() {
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
}

open_gas_menu
send s
wait_for "EQUATION OF STATE"
send s
wait_for "Properties Database"
send_text MET
send Enter
wait_for "ALPHA: MET"
expect 4 "26         CH4            METHANE"
send Enter
wait_for "PRESSURE & TEMPERATURE"
type_fields 500 60
volume_pvt_base
expect 5 "State GAS VOL-PVT-BASE"
expect 6 "Fluid METHANE"
expect 7 "Mw       16.0430"
expect 8 "Zb       0.99805"
expect 9 "Zf1      0.93474"
expect 10 "Pf1      500.000 psig"
expect 11 "Tf1         60.0 deg F"
expect 12 "U        0.01127 cPoise"
expect 13 "k, Cp/Cv  1.3113"

# A mixture: methane, ethane, nitrogen; F4 to NGAS.mix; Esc leaves without
# a question (the table was saved).
# Multicomponent, SRK, the pressure and temperature kept.
start_mixture() {
    open_gas_menu
    send m
    wait_for "EQUATION OF STATE"
    send s
    wait_for "MULTICOMPONENT VAPOR MIXTURE INPUT"
    wait_for "PRESSURE & TEMPERATURE"
    send Enter Enter
    wait_gone "PRESSURE & TEMPERATURE"
}
start_mixture
add_component() {  # search key, mole percent
    send F2
    wait_for "Properties Database"
    send_text "$1"
    send Enter
    wait_for "RECORD: $1"
    send Enter
    wait_gone "Properties Database"
    send_text "$2"
}
add_component 26 90
add_component 29 8
add_component 7 2
send Enter
expect 6 "1. METHANE"
expect 7 "2. ETHANE"
expect 8 "3. NITROGEN"
expect 8 "28.013"
expect 22 "Total Mol Percent"
expect 22 "100.000000"
send F4
wait_for "ENTER FILE NAME ="
send_text NGAS
send Enter
wait_gone "ENTER FILE NAME ="
for _ in $(seq 50); do [ -s "$E2E_TMP/NGAS.mix" ] && break; sleep 0.1; done
[ "$(stat -c %s "$E2E_TMP/NGAS.mix" 2>/dev/null)" = 202 ] || e2e_fail "NGAS.mix is not 202 bytes"
send Escape
wait_gone "MULTICOMPONENT VAPOR MIXTURE INPUT"
wait_for "Input fluid properties"
send Escape
wait_gone "Input fluid properties"
expect 6 "Fluid METHANE"

# A new mixture selection: F5, the file, F6, volume / PVT / base.
start_mixture
send F5
wait_for "Path = $E2E_TMP/*.mix"
wait_for "NGAS.mix     202"
send Enter
wait_for "MULTICOMPONENT VAPOR MIXTURE INPUT"
expect 8 "3. NITROGEN"
expect 7 "8.0000"
send F6
volume_pvt_base
expect 6 "Fluid GAS/VAPOR MIX"
expect 7 "Mw       17.4046"
expect 8 "Zb       0.99773"
expect 9 "Zf1      0.92290"
expect 12 "U        0.01121 cPoise"
expect 13 "k, Cp/Cv  1.2981"

# The orifice: concentric, flange taps, Stolz; 6-inch schedule 40;
# 1,000,000 / 800,000 scfh at 100 in. wc; Calc.
flange_tap_orifice 6 40
expect 11 "Nom Pipe Dia    6.0 in."
expect 13 "Pipe I.D.     6.065 in."
bore_sizing_data 1000000 800000 100
expect 18 "dPm       100.0000 in. WC"
calculate
expect 5 "Size Fact, SM  0.26393"
row 18 | grep -Eq "Bore +[1-5]\.[0-9]{4} in\." || e2e_fail "no bore on row 18"
assert_running

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
