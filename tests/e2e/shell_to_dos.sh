#!/usr/bin/env bash
# File / "Shell to dos": the terminal is given to a shell that shows how to
# come back, with PROMPT and PS1 in its environment; "exit" returns to the
# program with the main screen as it was and the working directory unchanged.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"

# A plain POSIX shell with no start-up file, so nothing overrides the prompt.
export SHELL=/bin/sh
unset ENV
e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " Calculated Results "
before=$(screen_text)

send f
wait_for "Shell to dos"
send s
wait_for 'Enter "exit" to return to quorvel'
wait_for "$E2E_TMP>"
send_text 'mkdir sub && cd sub && printf "%s|%s\n" "$PROMPT" "$PS1" > ../env.txt'
send Enter
wait_for "$E2E_TMP/sub>"
send_text exit
send Enter
# The File pull-down comes back, as after every command; Esc closes it.
wait_for "eXit to dos"
assert_running
send Escape
wait_gone "eXit to dos"
[ "$(screen_text)" = "$before" ] || e2e_fail "the main screen did not come back as it was"

expected_prompt='Enter "EXIT" to return to quorvel$_$p$g'
IFS='|' read -r prompt ps1 < "$E2E_TMP/env.txt" || e2e_fail "the shell wrote no environment"
[ "$prompt" = "$expected_prompt" ] || e2e_fail "PROMPT was '$prompt'"
[ "$ps1" = 'Enter "exit" to return to quorvel' ] || e2e_fail "PS1 began '$ps1'"

# The program still works and still finds its way out.
send f
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"
assert_terminal_restored
echo "PASS"
