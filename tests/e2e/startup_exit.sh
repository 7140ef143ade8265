#!/usr/bin/env bash
# Start the program in an 80 x 25 tmux pane in an empty directory, pass the
# title screen, check the menu bar and the main screen frame, check that
# Ctrl-C and Ctrl-Z at the menu bar change nothing, then leave through
# File / eXit to dos / Yes and check that the terminal is given back.
#
# Arguments: the quorvel binary, the source directory.
set -u

bin=${1:?usage: startup_exit.sh QUORVEL_BINARY [SOURCE_DIR]}
command -v tmux >/dev/null 2>&1 || { echo "tmux not installed: skipped"; exit 77; }
case $bin in /*) ;; *) bin=$PWD/$bin ;; esac

sock=quorvel-e2e-$$
work=$(mktemp -d)
cleanup() {
    tmux -L "$sock" kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    tmux -L "$sock" capture-pane -p -t e2e 2>/dev/null
    echo "----------------"
    exit 1
}

screen() { tmux -L "$sock" capture-pane -p -t e2e; }
row() { screen | sed -n "${1}p"; }

# Polls until the screen contains the text (fixed string), up to 30 s.
wait_for() {
    local i
    for ((i = 0; i < 300; i++)); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# Polls until the screen no longer contains the text, up to 30 s.
wait_gone() {
    local i
    for ((i = 0; i < 300; i++)); do
        screen | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    fail "timed out waiting for this to go: $1"
}

keys() { tmux -L "$sock" send-keys -t e2e "$@"; }
pane() { tmux -L "$sock" display-message -p -t e2e "$1"; }

# The pane runs a shell that records the terminal modes before and after
# the program and then says that the program ended.
tmux -L "$sock" new-session -d -s e2e -x 80 -y 25 -c "$work" \
    "TERM=xterm-256color; export TERM; stty -g > stty.before; '$bin'; echo \"QUORVEL ENDED \$?\"; stty -g > stty.after; exec sleep 600" ||
    fail "tmux could not start"

wait_for "Velkarn"
wait_for "Flow Meter Sizing"
keys Space

menu="  File  Tag  fLuid  Sizing  fActors  Meter/pipe  Calc  Base  Utility  Help"
wait_for "$menu"
[ "$(row 1)" = "$menu" ] || fail "row 1 reads '$(row 1)'"
wait_for "Calculated Results"
for label in "Quorvel Version 1.14" "TAG" "SERV" "LINE" " Fluid Data " " Sizing Data " " Factors " \
    " Meter/Pipe Data " " Base Conditions " " Calculated Results " "Meter Type" "Nom Pipe Dia" \
    "Tap Location" "Quality Corr" "Patm"; do
    screen | grep -qF -- "$label" || fail "label missing: $label"
done
row 4 | grep -qF " Fluid Data " || fail "row 4 lacks the Fluid Data title"
row 19 | grep -qF " Base Conditions " || fail "row 19 lacks the Base Conditions title"

# Ctrl-C and Ctrl-Z at the idle menu bar: nothing happens.  The File
# pull-down opening afterwards shows that the program read them and lives.
before=$(screen)
keys C-c C-z C-c
keys f
wait_for "eXit to dos"
screen | grep -qF "QUORVEL ENDED" && fail "the program ended on Ctrl-C or Ctrl-Z"
keys Escape
wait_gone "eXit to dos"
[ "$(screen)" = "$before" ] || fail "the screen changed after Ctrl-C / Ctrl-Z"

# File (hot letter), eXit to dos, Yes.
keys f
wait_for "eXit to dos"
keys x
wait_for "EXIT TO DOS?"
keys y
wait_for "QUORVEL ENDED"

# The terminal is given back: modes as before, normal screen, cursor shown.
for ((i = 0; i < 100; i++)); do [ -s "$work/stty.after" ] && break; sleep 0.1; done
cmp -s "$work/stty.before" "$work/stty.after" || fail "terminal modes not restored"
[ "$(pane '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"
[ "$(pane '#{cursor_flag}')" = "1" ] || fail "cursor left hidden"
echo "PASS"
exit 0
