#!/usr/bin/env bash
# On a terminal that is not UTF-8 (LANG=C, say) the program writes in the
# terminal's own character set: the frames and shades through the alternate
# character set, other PC characters as their nearest ASCII ("Beta, B"), and
# never a byte the character set does not have.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

E2E_ENV="LANG=C LC_ALL=C"
e2e_start
e2e_tmux pipe-pane -o -t "$E2E_SESSION" "cat >> '$E2E_TMP/output'"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "
expect 17 "Beta, B "
# capture-pane -e shows cells of the alternate set between SO and SI: the
# frame line before " Fluid Data " and the shade before " CALCULATE " are
# drawn so (the SI that ends them comes before the text).
drawn_from_acs() {
    e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | sed -n "${1}p" |
        PIECE=$2 TEXT=$3 perl -ne 'exit 0 if /\Q$ENV{PIECE}\E(?:\e\[[0-9;]*m)*\x0f(?:\e\[[0-9;]*m)*\Q$ENV{TEXT}\E/; exit 1'
}
drawn_from_acs 4 qqqq " Fluid Data " || e2e_fail "the frame of row 4 is not line drawing"
drawn_from_acs 25 aaaa " CALCULATE " || e2e_fail "the shade of row 25 is not from the alternate set"
e2e_tmux pipe-pane -t "$E2E_SESSION"
[ -s "$E2E_TMP/output" ] || e2e_fail "no output was recorded"
if LC_ALL=C grep -q $'[\x80-\xff]' "$E2E_TMP/output"; then
    e2e_fail "bytes outside ASCII were sent: $(LC_ALL=C grep -ao $'[\x80-\xff]*' "$E2E_TMP/output" | head -c 40 | od -An -tx1 | head -2)"
fi
echo "PASS"
