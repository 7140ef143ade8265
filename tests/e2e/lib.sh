# End-to-end test helpers: run the real program in a detached tmux session of
# 80 x 25 and read its screen.
#
# Usage, in tests/e2e/NAME.sh (CTest runs it as: bash NAME.sh BINARY SOURCE_DIR):
#
#   . "$2/tests/e2e/lib.sh"
#   e2e_init "$@"              # skips (exit 77) without tmux; cleans up on every exit
#   cd "$E2E_TMP"              # a fresh empty directory, removed at the end
#   e2e_start "$E2E_TMP"       # the program in that working directory
#   wait_for "File  Tag"       # poll the screen until the text shows (20 s default)
#   send F10 Enter             # tmux key names; send_text types literally
#   wait_for_exit              # the program has ended (its exit status in E2E_STATUS)
#   assert_terminal_restored   # modes as before, normal screen, cursor shown
#
# Every wait polls with a generous timeout instead of sleeping a fixed time,
# and a failure prints the screen as it was.

E2E_BIN=
E2E_SRC=
E2E_TMP=
E2E_SESSION=
E2E_SOCKET=
E2E_STATUS=
E2E_TIMEOUT=${E2E_TIMEOUT:-20}
# Set before e2e_start: NAME=value words put in the program's environment
# (E2E_ENV="TERM=vt100 NO_COLOR=1"), and the program's arguments.
E2E_ENV=
E2E_ARGS=

# tmux on a server of the test's own (no user configuration, UTF-8), so
# nothing of a tmux the developer runs is touched.
e2e_tmux() {
    LC_ALL=C.UTF-8 tmux -L "$E2E_SOCKET" -f /dev/null "$@"
}

e2e_cleanup() {
    if [ -n "$E2E_SOCKET" ]; then
        e2e_tmux kill-server 2>/dev/null
        # kill-server leaves the socket file behind; remove ours.
        rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
    fi
    if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then rm -rf "$E2E_TMP"; fi
}

# e2e_init BINARY SOURCE_DIR
e2e_init() {
    if ! command -v tmux >/dev/null 2>&1; then
        echo "SKIP: tmux is not installed"
        exit 77
    fi
    E2E_BIN=$(readlink -f "$1")
    E2E_SRC=$2
    if [ ! -x "$E2E_BIN" ]; then
        echo "FAIL: no program at $1"
        exit 1
    fi
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e.XXXXXX")
    E2E_SESSION=quorvel
    E2E_SOCKET="quorvel-e2e-$$-$RANDOM"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM HUP
}

e2e_fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    screen_text
    echo "----------------"
    exit 1
}

# e2e_start [DIRECTORY]: the program in a new session (any earlier one is
# ended first), started in DIRECTORY (default the test's temporary
# directory).  The pane records the terminal modes before and after the
# program and its exit status, for wait_for_exit and
# assert_terminal_restored; it stays open after the program ends, so the
# screen left behind can still be read.
e2e_start() {
    local dir=${1:-$E2E_TMP}
    e2e_stop
    rm -f "$E2E_TMP/.exit-status" "$E2E_TMP/.stty-before" "$E2E_TMP/.stty-after"
    e2e_tmux new-session -d -x 80 -y 25 -s "$E2E_SESSION" -c "$dir" \
        "stty -g > '$E2E_TMP/.stty-before'; env $E2E_ENV '$E2E_BIN' $E2E_ARGS; s=\$?; stty -g > '$E2E_TMP/.stty-after'; echo \$s > '$E2E_TMP/.exit-status'; exec sleep 600" ||
        e2e_fail "tmux could not start a session"
}

# e2e_stop: end the session (and the program, if it still runs).
e2e_stop() {
    e2e_tmux kill-session -t "$E2E_SESSION" 2>/dev/null
    return 0
}

# The screen as text, one line per row.
screen_text() {
    e2e_tmux capture-pane -p -t "$E2E_SESSION" 2>/dev/null
}

# wait_for TEXT [TIMEOUT_SECONDS]: until TEXT (fixed string) is on the screen.
wait_for() {
    local text=$1 timeout=${2:-$E2E_TIMEOUT}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        if screen_text | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    e2e_fail "\"$text\" did not appear within ${timeout}s"
}

# wait_gone TEXT [TIMEOUT_SECONDS]: until TEXT is no longer on the screen.
wait_gone() {
    local text=$1 timeout=${2:-$E2E_TIMEOUT}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        if ! screen_text | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    e2e_fail "\"$text\" was still there after ${timeout}s"
}

# row N: row N of the screen as text.
row() { screen_text | sed -n "${1}p"; }

# expect ROW TEXT: row ROW holds TEXT (polled: a redraw may still be on its
# way to the terminal).
expect() {
    local end=$((SECONDS + E2E_TIMEOUT))
    until row "$1" | grep -qF -- "$2"; do
        [ $SECONDS -lt $end ] || e2e_fail "row $1 lacks '$2'"
        sleep 0.1
    done
}

# wait_row_lacks ROW TEXT [TIMEOUT]: until row ROW no longer holds TEXT.
wait_row_lacks() {
    local end=$((SECONDS + ${3:-$E2E_TIMEOUT}))
    while row "$1" | grep -qF -- "$2"; do
        [ $SECONDS -lt $end ] || e2e_fail "row $1 still holds '$2'"
        sleep 0.1
    done
}

# type_fields VALUE...: each value typed into the current field, then Enter.
type_fields() {
    local value
    for value in "$@"; do
        send_text "$value"
        send Enter
    done
}

# send KEY...: tmux key names (Enter, Escape, F1, Up, C-c, M-f, BTab, ...).
send() {
    e2e_tmux send-keys -t "$E2E_SESSION" "$@"
}

# send_text TEXT: the characters of TEXT, literally.
send_text() {
    e2e_tmux send-keys -t "$E2E_SESSION" -l -- "$1"
}

# The process id of the program (empty once it has ended).
program_pid() {
    local shell_pid
    shell_pid=$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}' 2>/dev/null) || return 0
    pgrep -P "$shell_pid" -f "$E2E_BIN" 2>/dev/null | head -n 1
}

# wait_for_exit [TIMEOUT_SECONDS]: until the program has ended; its exit
# status is then in E2E_STATUS.
wait_for_exit() {
    local timeout=${1:-$E2E_TIMEOUT}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        if [ -s "$E2E_TMP/.exit-status" ]; then
            E2E_STATUS=$(cat "$E2E_TMP/.exit-status")
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the program did not end within ${timeout}s"
}

# assert_running: the program is still up.
assert_running() {
    if [ -s "$E2E_TMP/.exit-status" ]; then
        e2e_fail "the program ended (status $(cat "$E2E_TMP/.exit-status")) but should still run"
    fi
}

# The terminal modes of the program's pane (stty -a), to check raw mode and
# its restoration.
pane_modes() {
    local tty
    tty=$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_tty}') || return 1
    stty -F "$tty" -a 2>/dev/null
}

# wait_raw [TIMEOUT_SECONDS]: until the program has taken the terminal
# (raw mode: no canonical input, no signals from the keyboard).
wait_raw() {
    local timeout=${1:-$E2E_TIMEOUT}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        if pane_modes | grep -qw -- -icanon && pane_modes | grep -qw -- -isig; then return 0; fi
        sleep 0.1
    done
    e2e_fail "the program did not take the terminal within ${timeout}s"
}

# assert_terminal_restored: after the program ended, the terminal modes are
# those it started with, the normal screen is back and the cursor shows.
assert_terminal_restored() {
    cmp -s "$E2E_TMP/.stty-before" "$E2E_TMP/.stty-after" || e2e_fail "terminal modes not restored"
    [ "$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{alternate_on}')" = 0 ] ||
        e2e_fail "still on the alternate screen"
    [ "$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{cursor_flag}')" = 1 ] || e2e_fail "cursor left hidden"
}

# resize COLUMNS ROWS: change the size of the program's window.
resize() {
    e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2"
}

# value ROW LABEL: the number that follows LABEL on row ROW.
value() {
    row "$1" | LABEL=$2 perl -ne 'my $l = quotemeta $ENV{LABEL}; print "$1" if /$l\s+(-?[0-9.]+)/'
}

# open_fluid_data_menu: fLuid, Calc fluid properties: the FLUID DATA MENU.
open_fluid_data_menu() {
    send l
    wait_for "Calc fluid properties"
    send c
    wait_for "FLUID DATA MENU"
}

# After a steam screen: the fLuid pull-down is still open; close it.
close_fluid_menu() {
    wait_for "Input fluid properties"
    send Escape
    wait_gone "Input fluid properties"
}

# saturated_steam_at_pressure P: fLuid, Calc fluid properties, Saturated
# steam @ Pressure P in the pressure unit of the settings; the pull-down is
# left again.
saturated_steam_at_pressure() {
    open_fluid_data_menu
    send s
    wait_for "SATURATED STEAM MENU"
    send p
    wait_for "ENTER STEAM PRESSURE ------>"
    type_fields "$1"
    wait_gone "ENTER STEAM PRESSURE"
    close_fluid_menu
}

# bore_sizing_data QM QN DPM: Sizing, Input sizing data: the maximum and
# normal flows and the maximum differential of a bore calculation; the
# pull-down is left again.
bore_sizing_data() {
    send s
    wait_for "Input sizing data"
    send i
    wait_for "<Press F1 for help>"
    type_fields "$1" "$2" "$3"
    wait_gone "<Press F1 for help>"
    wait_for "Input sizing data"
    send Escape
    wait_gone "Input sizing data"
}

# flange_tap_orifice NOMINAL SCHEDULE: Meter/pipe, Meter type Orifice,
# Concentric, Flange taps, Stolz (ASME/ISO); then the nominal pipe size and
# the schedule; the pull-down is left again.
flange_tap_orifice() {
    send m
    wait_for "Nom pipe dia"
    send m
    wait_for "METER TYPE"
    send o
    wait_for "ORIFICE STYLE"
    send c
    wait_for "TAP STYLE"
    send f
    wait_for "DISCHARGE COEFFICIENT STANDARD"
    send s
    wait_gone "DISCHARGE COEFFICIENT STANDARD"
    wait_for "Nom pipe dia"
    send n
    send_text "$1"
    send Enter
    wait_for "Nom Pipe Dia"
    wait_for "Nom pipe dia"
    send s
    send_text "$2"
    send Enter
    wait_for "Pipe I.D."
    send Escape
    wait_gone "Nom pipe dia"
}

# calculate: Calc, Calculate; waits until the indicator on row 25 has gone
# and the pull-down is closed again.
calculate() {
    send c
    wait_for "│ Calculate │"
    send c
    wait_row_lacks 25 "CALCULATE" 60
    wait_for "│ Calculate │"
    send Escape
    wait_gone "│ Calculate │"
}

# size_natural_gas_orifice: from the main screen with the idle menu bar,
# the natural-gas tag typed through the menus as a user does (GAS
# VOL-PVT-BASE, Mw 17.4, Zb 0.998, Zf 0.95, 500 psig, 60 deg F, 0.011 cP,
# k 1.3; a 6-inch schedule 40 concentric flange-tap orifice, Stolz;
# 1,000,000 / 800,000 scfh at 100 in. wc), then Calc; the menu bar is idle
# again at the end.  natural_gas_bore.sh checks its results by hand.
size_natural_gas_orifice() {
    # fLuid, Gas - volume flow, Pvt equation, flow @ Base conditions.
    send l
    wait_for "Gas - volume flow"
    send g
    wait_for "GAS VOLUME FLOW"
    send p
    wait_for "GAS VOLUME/PVT"
    send b
    wait_gone "GAS VOLUME/PVT"
    wait_for "Input fluid properties"

    # Input fluid properties: name, Mw, Zb, Zf, Pf, Tf, U, k.
    send i
    wait_for "<Press F1 for help>"
    type_fields "NATURAL GAS" 17.4 0.998 0.95 500 60 0.011 1.3
    wait_gone "<Press F1 for help>"
    wait_for "Input fluid properties"
    send Escape
    wait_gone "Input fluid properties"
    expect 5 "State GAS VOL-PVT-BASE"
    expect 6 "Fluid NATURAL GAS"
    expect 7 "Mw       17.4000"
    expect 8 "Zb       0.99800"
    expect 9 "Zf1      0.95000"
    expect 10 "Pf1      500.000 psig"
    expect 11 "Tf1         60.0 deg F"
    expect 12 "U        0.01100 cPoise"
    expect 13 "k, Cp/Cv  1.3000"

    # Meter/pipe, Meter type: Orifice, Concentric, Flange taps, Stolz; 6-inch
    # schedule 40.
    flange_tap_orifice 6 40
    expect 11 "Nom Pipe Dia    6.0 in."
    expect 13 "Pipe I.D.     6.065 in."
    expect 5 "Meter Type ORIFICE PLATE"
    expect 7 " CONCENTRIC "
    expect 9 " FLANGE TAPS "
    expect 12 "Schedule    40"
    expect 18 " ASME/ISO "

    # Sizing, Input sizing data: Qm, Qn, dPm of the bore calculation.
    bore_sizing_data 1000000 800000 100
    expect 18 "dPm       100.0000 in. WC"
    expect 16 "Qm       1000000.0 scfh"
    expect 17 "Qn        800000.0 scfh"
    expect 16 "CALCULATE FOR BORE"
    expect 25 " CALCULATE "

    # Calc: the indicator on row 25 goes, the pull-down opens again.
    calculate
}

# exit_program: File, eXit to dos, Yes; waits until the program has ended
# (its exit status in E2E_STATUS).
exit_program() {
    send f
    wait_for "eXit to dos"
    send x
    wait_for "EXIT TO DOS?"
    send y
    wait_for_exit
}
