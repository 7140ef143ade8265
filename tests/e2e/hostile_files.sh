#!/usr/bin/env bash
# What a careless or hostile directory holds does not hang or misuse the
# program: a FIFO named quorvel.ini is a damaged configuration file (ERROR
# #101, then the defaults are written), and a quorvel.ini planted as a link
# to another file is replaced by the save, the other file never written.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

ini="$E2E_TMP/quorvel.ini"

exit_program() {
    send f
    wait_for "eXit to dos"
    send x
    wait_for "EXIT TO DOS?"
    send y
    wait_for_exit
    [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
}

mkfifo "$ini"
e2e_start
wait_for "Corrupted configuration file \"QUORVEL.INI\"."
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "
[ -f "$ini" ] && [ ! -p "$ini" ] || e2e_fail "quorvel.ini is not a regular file after the start"
[ "$(stat -c %s "$ini")" = 1946 ] || e2e_fail "quorvel.ini has $(stat -c %s "$ini") bytes"
exit_program

mkdir "$E2E_TMP/elsewhere"
printf 'not the configuration' > "$E2E_TMP/elsewhere/victim"
cp "$ini" "$E2E_TMP/elsewhere/quorvel.ini"
rm "$ini"
ln -s elsewhere/quorvel.ini "$ini"
e2e_start
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "
# The link now points at another file; Utility / Units / Q saves.
ln -sfn victim "$E2E_TMP/elsewhere/quorvel.ini"
send u
wait_for "File path"
send u
wait_for "UNITS CONFIGURATION"
send q
end=$((SECONDS + E2E_TIMEOUT))
while [ -L "$ini" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "the save left the link in place"
    sleep 0.1
done
[ "$(cat "$E2E_TMP/elsewhere/victim")" = "not the configuration" ] || e2e_fail "the save wrote through the link"
[ "$(stat -c %s "$ini")" = 1946 ] || e2e_fail "saved quorvel.ini has $(stat -c %s "$ini") bytes"
send Escape
wait_gone "UNITS CONFIGURATION"
send Escape
wait_gone "File path"
exit_program
echo "PASS"
