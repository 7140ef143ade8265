#!/usr/bin/env bash
# A project of two tags: a new project file PLANT1, the natural-gas orifice
# of natural_gas_bore.sh saved as FE-101 and, renamed and calculated again,
# as FE-102; the project closed (its name leaves row 25) and opened again
# from the file list; FE-101 retrieved by type-ahead through the pick list
# and the verification window with its results; the project exported as
# PLANT1.csv with a header and one row per tag.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# File, Project menu, then the item's hot letter.
project_item() {
    send f
    wait_for "Project menu"
    send p
    wait_for "PROJECT MENU"
    send "$1"
}

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "

# New project file: the name prompt, then the name on row 25.
project_item n
wait_for "ENTER FILE NAME ="
send_text PLANT1
send Enter
wait_gone "ENTER FILE NAME ="
wait_for " PROJECT: PLANT1 "
[ -f "$E2E_TMP/PLANT1.prj" ] || e2e_fail "no PLANT1.prj in the data directory"
send Escape
wait_gone "Project menu"

# The first tag, sized and saved.
send t
wait_for "Enter tag data"
send e
send_text FE-101
send Tab
send_text "FUEL GAS"
send Escape
wait_for "FE-101"
wait_for "Enter tag data"
send Escape
wait_gone "Enter tag data"
size_natural_gas_orifice
expect 18 "Bore       3.8608 in."
project_item s
wait_for " SAVED "
send Escape
wait_gone "Project menu"

# The second: the tag renamed (which asks for a new calculation), sized and saved.
send t
wait_for "Enter tag data"
send e
send End BSpace BSpace BSpace
send_text 102
send Escape
wait_for "FE-102"
wait_for "Enter tag data"
send Escape
wait_gone "Enter tag data"
wait_for " CALCULATE "
send c
wait_for "│ Calculate"
send c
wait_row_lacks 25 "CALCULATE" 60
send Escape
wait_gone "│ Calculate"
project_item s
wait_for " SAVED "

# Close: the name leaves row 25.  Open: the file list, then the name again.
wait_for "Project menu"
send p
wait_for "PROJECT MENU"
send c
wait_row_lacks 25 "PROJECT" 60
wait_for "Project menu"
send p
wait_for "PROJECT MENU"
send o
wait_for "PLANT1.prj"
wait_for "1 FILE(S)"
send Enter
wait_for " PROJECT: PLANT1 "

# Retrieve project calc: both tags in tag order; "FE-101" typed moves the
# highlight to it; the verification window; Open this file.
wait_for "Project menu"
send p
wait_for "PROJECT MENU"
send r
wait_for "RETRIEVE PROJECT CALC"
wait_for "FE-101        FUEL GAS"
wait_for "FE-102        FUEL GAS"
first=$(screen_text | grep -n "FE-101        FUEL GAS" | cut -d: -f1)
second=$(screen_text | grep -n "FE-102        FUEL GAS" | cut -d: -f1)
[ "$first" -lt "$second" ] || e2e_fail "FE-101 is not listed before FE-102"
send_text FE-101
send Enter
wait_for "VERIFY FILE OPEN"
wait_for "Tag:  FE-101        Service:  FUEL GAS"
send o
wait_gone "VERIFY FILE OPEN"
wait_for "Project menu"
send Escape
wait_gone "Project menu"
expect 3 "FE-101"
expect 18 "Bore       3.8608 in."
wait_row_lacks 25 "CALCULATE" 60

# Export ascii project file: the name prompt starts from the project's name;
# Enter takes it, PLANT1.csv goes beside the project, and a notice says so.
send f
wait_for "Import/export menu"
send i
wait_for "IMPORT/EXPORT MENU"
send e
wait_for "ENTER FILE NAME = PLANT1"
send Enter
wait_for "2 tags exported to PLANT1.csv."
send Space
wait_gone "2 tags exported to PLANT1.csv."
csv="$E2E_TMP/PLANT1.csv"
for _ in $(seq 1 100); do [ -s "$csv" ] && break; sleep 0.1; done
[ -s "$csv" ] || e2e_fail "no PLANT1.csv in the data directory"
head -n 1 "$csv" | grep -q '^calculated,tag,service,line,' || e2e_fail "the first line of PLANT1.csv is no header: $(head -c 80 "$csv")"
head -n 1 "$csv" | grep -q ',flow_max,flow_max unit,' || e2e_fail "the header has no flow_max column with its unit"
lines=$(wc -l < "$csv")
[ "$lines" = 3 ] || e2e_fail "PLANT1.csv has $lines lines, not a header and two rows"
sed -n 2p "$csv" | grep -q '^1,FE-101,"\?FUEL GAS' || e2e_fail "the second line is not the calculated FE-101"
sed -n 3p "$csv" | grep -q '^1,FE-102,' || e2e_fail "the third line is not the calculated FE-102"
sed -n 2p "$csv" | grep -q ',1000000,scfh,' || e2e_fail "FE-101 has no maximum flow of 1000000 scfh"
wait_for "Import/export menu"
send Escape
wait_gone "Import/export menu"
assert_running

# The same export from the shell, while the program still holds the project.
(cd "$E2E_TMP" && "$E2E_BIN" export PLANT1.prj > shell-export.csv) || e2e_fail "quorvel export failed"
cmp -s "$csv" "$E2E_TMP/shell-export.csv" || e2e_fail "quorvel export differs from the menu's PLANT1.csv"

exit_program
echo "PASS"
