#!/usr/bin/env bash
# Home and End reach the field editors in every form terminals send them,
# whatever the terminfo entry of TERM names: under TERM=xterm-256color tmux
# sends ESC [ 1 ~ and ESC [ 4 ~, where the entry says ESC O H and ESC O F.
# In the tag field, End then a letter appends it and Home then a letter
# writes over the first character.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

E2E_ENV="TERM=xterm-256color"
e2e_start
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# Tag / Enter tag data: the tag field (row 3, 12 cells from column 7) is edited.
send t
wait_for "Enter tag data"
send e
send_text "ABCDEF"
send End
send_text "G"
send Home
send_text "h"
expect 3 "hBCDEFG"

# The raw forms, as the pairs (Home, End) some terminal sends.
letter=1
for pair in "[1~ [4~" "[7~ [8~" "[H [F" "OH OF"; do
    set -- $pair
    send_text $'\e'"$2"
    send_text "$letter"
    send_text $'\e'"$1"
    send_text "x"
    letter=$((letter + 1))
done
expect 3 "xBCDEFG1234"
send Escape
wait_gone "Enter tag data"
expect 3 "TAG xBCDEFG1234"
echo "PASS"
