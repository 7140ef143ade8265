#!/usr/bin/env bash
# A new user's first run: a fresh clone, the README's run command
# (scripts/run builds the program and the properties database and starts
# it), METHANE picked from the database by the Soave-Redlich-Kwong equation,
# the orifice sized, then F10 with the tag not saved: the exit box names it
# under "DISCARD UNSAVED TAG?" and starts on No; the tag saved; F10, Y.
# The clone is built in its own folder (a few minutes), so the test has the
# longest timeout of the journeys; without git it is skipped.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
if ! command -v git >/dev/null 2>&1 || ! git -C "$2" rev-parse --git-dir >/dev/null 2>&1; then
    echo "SKIP: git or the repository is missing"
    exit 77
fi
e2e_init "$@"

# The clone as a new user makes it, and an empty folder to work in.
clone="$E2E_TMP/quorvel"
git clone -q "$E2E_SRC" "$clone" || e2e_fail "git clone of $E2E_SRC failed"
mkdir "$E2E_TMP/work"
E2E_BIN="$clone/scripts/run"
E2E_ENV="QUORVEL_BUILD_JOBS=${QUORVEL_BUILD_JOBS:-4}"
e2e_start "$E2E_TMP/work"
wait_for "Flow Meter Sizing" 1200
[ -s "$clone/build/data/property.dat" ] || e2e_fail "scripts/run did not build property.dat"
send Space
wait_for " CALCULATE "

# fLuid, Calc fluid properties, Gas & vapors, Single component, Soave-Redlich-Kwong;
# METHANE from the database at 500 psig and 60 deg F; gas volume, PVT, base.
send l
wait_for "Calc fluid properties"
send c
wait_for "FLUID DATA MENU"
send g
wait_for "GAS/VAPOR MENU"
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
expect 6 "Fluid METHANE"
expect 7 "Mw       16.0430"

# The orifice: 6-inch schedule 40, flange taps; 1,000,000 / 800,000 scfh at
# 100 in. WC; Calc.
flange_tap_orifice 6 40
bore_sizing_data 1000000 800000 100
expect 18 "dPm       100.0000 in. WC"
calculate
row 18 | grep -Eq "Bore +[1-5]\.[0-9]{4} in\." || e2e_fail "no bore on row 18"

# F10 with the tag not saved: the question, on No; Enter keeps the program.
send F10
wait_for "DISCARD UNSAVED TAG?"
wait_for "The tag on the screen has not been saved!"
wait_for "EXIT TO DOS?"
send Enter
wait_gone "EXIT TO DOS?"
wait_gone "DISCARD UNSAVED TAG?"
assert_running

# File, Calculation menu, Save calculation as METHANE1.
send f
wait_for "Calculation menu"
send c
wait_for "CALCULATION MENU"
send s
wait_for "ENTER FILE NAME ="
send_text METHANE1
send Enter
wait_gone "ENTER FILE NAME ="
wait_for " SAVED "
send Escape
wait_gone "Calculation menu"
[ "$(stat -c %s "$E2E_TMP/work/METHANE1.cal" 2>/dev/null)" = 1890 ] || e2e_fail "METHANE1.cal was not saved"

# F10 now: the plain exit box; Y leaves.
send F10
wait_for "EXIT TO DOS?"
screen_text | grep -qF "DISCARD UNSAVED TAG?" && e2e_fail "the saved tag is still called unsaved"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
echo "PASS"
