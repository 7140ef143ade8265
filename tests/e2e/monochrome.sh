#!/usr/bin/env bash
# Without colours - a monochrome terminal (TERM=vt100), or any terminal with
# NO_COLOR set - what ERROR #3 points at still stands out: the missing values
# are shown bold and underlined, unlike the reverse video of the other
# values, and no colour is sent at all.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

colour_screen() { e2e_tmux capture-pane -p -e -t "$E2E_SESSION"; }
# The SGR sequences just before the value that follows LABEL on row N.
value_look() {
    colour_screen | sed -n "${1}p" | LABEL=$2 perl -ne 'my $l = quotemeta $ENV{LABEL}; print "$1" if /$l *((?:\e\[[0-9;]*m)+)/'
}

for environment in "TERM=vt100" "TERM=xterm-256color NO_COLOR=1"; do
    E2E_ENV=$environment
    e2e_start
    wait_for "Flow Meter Sizing"
    send Space
    wait_for " CALCULATE "
    send c
    wait_for "Calculate"
    send c
    wait_for "ERROR #3"
    wait_gone "ERROR #3" 30
    field=$(value_look 5 "Meter Type")
    missing=$(value_look 7 "Mw")
    [ -n "$field" ] && [ -n "$missing" ] || e2e_fail "$environment: no look found for the values"
    [ "$missing" != "$field" ] || e2e_fail "$environment: the missing Mw looks like every other value ($field)"
    printf '%s' "$missing" | grep -q '4' || e2e_fail "$environment: the missing Mw is not underlined ($missing)"
    if colour_screen | grep -qE $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;|m)'; then
        e2e_fail "$environment: colours were sent"
    fi
    e2e_stop
done
echo "PASS"
