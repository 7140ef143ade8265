#!/usr/bin/env bash
# A natural gas orifice sized through the menus: GAS VOL-PVT-BASE with the
# fluid data typed by hand, a 6-inch schedule 40 concentric flange-tap
# orifice (Stolz, ASME MFC-3M), 1,000,000 / 800,000 scfh at 100 in. wc, then
# Calc.  The results shown must match a hand calculation of the same tag:
#
#   Pf = 500 psig + 14.696 = 514.696 psia, Tf = Tb = 519.67 R, Pb = 14.69595
#   psia, G = 17.4 / 28.9625; dPn = (0.8)^2 x 100 = 64 in. wc; Fa = 1 +
#   7.1e-6 x (519.67 - 527.67) (300 series stainless below 70 deg F), FaD =
#   1 + 6.7e-6 x (519.67 - 527.67) (carbon steel); sizing factor of the gas
#   volume meter equation Sm = qn Pb sqrt(G Tf Zf) / (218.4834 (D FaD)^2
#   sqrt(dPn Pf) Tb Zb) = 0.267678; pipe Reynolds number 3479822; then the
#   fixed point of beta = (1 + (Y C / Sm)^2)^(-1/4) with the Stolz flange-tap
#   coefficient C and the orifice expansion factor Y1 = 1 - (0.41 + 0.35
#   b^4) dPn / (27.73 Pf k), brought back to 68 deg F by FaD / Fa:
#   C = 0.604874, Y1 = 0.998388, beta = 0.63658, bore = 3.8608 in.,
#   permanent loss (1 - 0.24 b - 0.52 b^2 - 0.16 b^3) x 100 = 59.53 in. wc.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

size_natural_gas_orifice

expect 5 "Size Fact, SM  0.267678"
expect 6 "Pipe Rd         3479822"
expect 7 "Disch Coef, C  0.604874"
expect 8 "Expan Fact, Y1 0.998388"
expect 9 "Bore Exp, Fad  0.999943"
expect 10 "Pipe Exp, FaD  0.999946"
expect 17 "Beta, ß   0.63658"
expect 18 "Bore       3.8608 in."
expect 19 "dPn       64.0000 in. WC"
expect 23 "ß calc @    80.00 % Max"
expect 24 "dP Loss     59.53 in. WC"
assert_running

send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
