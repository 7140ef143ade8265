#!/usr/bin/env bash
# Start the program in an 80 x 25 tmux pane in an empty directory, pass the
# title screen, check the menu bar and the main screen frame, check that
# Ctrl-C and Ctrl-Z at the menu bar change nothing, then leave through
# File / eXit to dos / Yes and check that the terminal is given back.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

pane() { e2e_tmux display-message -p -t "$E2E_SESSION" "$1"; }

e2e_start "$E2E_TMP"

# The title screen types the maker's name; a key ends its pause.
wait_for " Velkarn "
wait_for "Flow Meter Sizing"
send Space

menu="  File  Tag  fLuid  Sizing  fActors  Meter/pipe  Calc  Base  Utility  Help"
wait_for "$menu"
[ "$(row 1)" = "$menu" ] || e2e_fail "row 1 reads '$(row 1)'"
wait_for " Calculated Results "
row 2 | grep -qF " Quorvel Version 1.14 " || e2e_fail "row 2 lacks the program title"
row 3 | grep -qE "TAG +. SERV +. LINE" || e2e_fail "row 3 lacks the tag line labels"
row 4 | grep -qF " Fluid Data " || e2e_fail "row 4 lacks the Fluid Data title"
row 4 | grep -qF " Meter/Pipe Data " || e2e_fail "row 4 lacks the Meter/Pipe Data title"
row 15 | grep -qF " Sizing Data " || e2e_fail "row 15 lacks the Sizing Data title"
row 19 | grep -qF " Factors " || e2e_fail "row 19 lacks the Factors title"
row 19 | grep -qF " Base Conditions " || e2e_fail "row 19 lacks the Base Conditions title"
for label in "Meter Type" "Meter Style:" "Tap Style:" "Meter Mat'l" "Nom Pipe Dia" "Schedule" \
    "Pipe I.D." "Pipe Mat'l" "Calc:" "Standard:" "Tap Location" "Manometer" "Drain/Vent" \
    "Wat Vap Corr" "Sat Liq Corr" "Quality Corr" "dP ref @" "Patm"; do
    screen_text | grep -qF -- "$label" || e2e_fail "label missing: $label"
done
pane_modes | grep -qE '(^| )-isig( |$)' || e2e_fail "keyboard signals are not off while the program runs"

# Ctrl-C and Ctrl-Z at the idle menu bar change nothing.  The File
# pull-down opening afterwards shows that the program read them and lives.
before=$(screen_text)
send C-c C-z C-c
send f
wait_for "eXit to dos"
assert_running
send Escape
wait_gone "eXit to dos"
[ "$(screen_text)" = "$before" ] || e2e_fail "the screen changed after Ctrl-C / Ctrl-Z"
assert_running

# File by its hot letter, "eXit to dos", "Yes".
send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"

# The terminal is given back: cooked modes, the normal screen, the cursor.
modes=$(pane_modes)
for flag in isig icanon echo; do
    echo "$modes" | grep -qE "(^| )$flag( |$)" || e2e_fail "terminal mode $flag not restored"
done
[ "$(pane '#{alternate_on}')" = "0" ] || e2e_fail "still on the alternate screen"
[ "$(pane '#{cursor_flag}')" = "1" ] || e2e_fail "cursor left hidden"
echo "PASS"
