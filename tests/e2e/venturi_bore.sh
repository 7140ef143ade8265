#!/usr/bin/env bash
# Through the menus: a machined-inlet venturi with the 7-degree exit cone in a
# 6-inch schedule 40 pipe, the sizing data of a bore calculation, then Calc
# with no fluid data: ERROR #3 appears and every missing fluid value stays
# highlighted in the alert colour after the message has gone.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# Row N with its colours (SGR sequences) kept.
colour_row() { e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | sed -n "${1}p"; }
# The SGR sequences just before the value that follows LABEL on row N.
value_colour() {
    colour_row "$1" | LABEL=$2 perl -ne 'my $l = quotemeta $ENV{LABEL}; print "$1" if /$l *((?:\e\[[0-9;]*m)+)/'
}

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# Meter/pipe, Meter type: Venturi, Machined inlet, eXit cone - 7 deg.
send m
wait_for "Nom pipe dia"
send m
wait_for "METER TYPE"
send v
wait_for "VENTURI STYLE"
send m
wait_for "VENTURI EXIT"
send x
wait_for "ASME/ISO - 7 DEG EXIT"

# The pull-down is back: Nom pipe dia 6, Schedule 40.
wait_for "Nom pipe dia"
send n
send_text 6
send Enter
wait_for "Nom Pipe Dia    6.0 in."
wait_for "Nom pipe dia"
send s
send_text 40
send Enter
wait_for "Pipe I.D.     6.065 in."
send Escape
wait_gone "Nom pipe dia"
row 5 | grep -qF "Meter Type VENTURI" || e2e_fail "row 5 reads '$(row 5)'"
row 7 | grep -qF "MACHINED INLET" || e2e_fail "row 7 reads '$(row 7)'"

# Sizing, Input sizing data: Qm, Qn, dPm of the bore calculation.
send s
wait_for "Input sizing data"
send i
wait_for "<Press F1 for help>"
for value in 100000 80000 100; do
    send_text "$value"
    send Enter
done
wait_for "Qm        100000.0 scfh"
row 17 | grep -qF "Qn         80000.0 scfh" || e2e_fail "row 17 reads '$(row 17)'"
row 18 | grep -qF "dPm       100.0000 in. WC" || e2e_fail "row 18 reads '$(row 18)'"
wait_for "Bore calc"
send Escape
wait_gone "Bore calc"

# Calc: the input check stops on the missing fluid data.
send c
wait_for "Calculate"
send c
wait_for "ERROR #3"
wait_for "The highlighed data is missing.  Must enter"
wait_gone "ERROR #3" 30

field=$(value_colour 5 "Meter Type")
[ -n "$field" ] || e2e_fail "no colour found for the meter type value"
for entry in "7:Mw" "8:Zb" "9:Zf1" "10:Pf1" "11:Tf1" "12:U" "13:k, Cp/Cv"; do
    n=${entry%%:*}
    label=${entry#*:}
    colour=$(value_colour "$n" "$label")
    [ -n "$colour" ] || e2e_fail "no colour found for $label"
    [ "$colour" != "$field" ] || e2e_fail "$label is not highlighted"
    [ "$colour" = "$(value_colour 7 Mw)" ] || e2e_fail "$label is not in the colour of the other missing values"
done
# The sizing data are complete: not highlighted.
[ "$(value_colour 16 Qm)" != "$(value_colour 7 Mw)" ] || e2e_fail "Qm is highlighted"
assert_running
echo "PASS"
